# Everyday entry points. Both install what is missing first, so they work on a
# fresh Debian 12 machine.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
# The sanitized tree (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer)
# and the fuzz tree (clang, libFuzzer); each is built once and then reused.
SAN_BUILD_DIR ?= build-san
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_CXX ?= clang++-14
# How long `make fuzz` runs each fuzz target, and how long `make test` does;
# FUZZ_SEED=0 lets libFuzzer pick its seed, `make test` fixes one.
SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 4
FUZZ_SEED ?= 0

.DEFAULT_GOAL := help
.PHONY: help deps configure run test sanitized fuzz package

help:
	@echo "make run   build Settings and start it (headless: a private X server, a screenshot in $(BUILD_DIR)/screenshot.png)"
	@echo "make test  build everything and run all test suites with ctest, again in a sanitized tree, then each fuzz target briefly"
	@echo "make sanitized  build everything sanitized and run all test suites there; any report fails"
	@echo "make fuzz  build the fuzz targets and run each for SECONDS (default 60)"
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
	$(MAKE) --no-print-directory sanitized
	$(MAKE) --no-print-directory fuzz SECONDS=$(TEST_FUZZ_SECONDS) FUZZ_SEED=1

# Any sanitizer report, also from a program a test starts, fails the run.
sanitized: deps
	cmake -S . -B $(SAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSETTINGS_SANITIZE=ON -DSETTINGS_BENCH=OFF
	cmake --build $(SAN_BUILD_DIR) -j$(JOBS)
	tests/sanitizers/run.sh $(SAN_BUILD_DIR) -j$(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DSETTINGS_FUZZ=ON -DSETTINGS_TESTS=OFF -DSETTINGS_BENCH=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS) --target fuzz_targets
	FUZZ_SEED=$(FUZZ_SEED) fuzz/run.sh $(FUZZ_BUILD_DIR) $(SECONDS)

# CPack builds the package from the install rules, its dependencies computed
# from the binary.
package: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target package
