# Everyday entry points. Both install what is missing first, so they work on a
# fresh Debian 12 machine.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2

.DEFAULT_GOAL := help
.PHONY: help deps configure run test package

help:
	@echo "make run   build Settings and start it (headless: a private X server, a screenshot in $(BUILD_DIR)/screenshot.png)"
	@echo "make test  build everything and run all test suites with ctest"
	@echo "make package  build the Debian package (a .deb in $(BUILD_DIR))"
	@echo "BUILD_DIR=... picks another build directory (default: build)"

deps:
	@tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

run: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target Settings
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/Settings; \
	else \
	  SETTINGS_BUILD_DIR=$(BUILD_DIR) tools/run-headless.sh; \
	fi

test: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure

# CPack builds the package from the install rules, its dependencies computed
# from the binary.
package: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target package
