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
.PHONY: help deps configure run test sanitized fuzz package bench
# The benchmarks' own tree, built for speed; RUNS whole runs of each figure.
BENCH_BUILD_DIR ?= build-bench
RUNS ?= 21

help:
	@echo "make run   build Settings and start it (headless: a private X server, a screenshot in $(BUILD_DIR)/screenshot.png)"
	@echo "make test  build everything and run all test suites with ctest, again in a sanitized tree, then each fuzz target briefly"
	@echo "make sanitized  build everything sanitized and run all test suites there; any report fails"
	@echo "make fuzz  build the fuzz targets and run each for SECONDS (default 60)"
	@echo "make package  build the Debian package (a .deb in $(BUILD_DIR))"
	@echo "make bench  build the start-up probes in Release and print Settings beside its floors (RUNS, default 21)"
	@echo "BUILD_DIR=... picks another build directory (default: build)"

deps:
	@tools/install-deps.sh

# Each tree is configured once: afterwards its build files run CMake again
# by themselves when a CMakeLists.txt changes. Delete the tree to start anew.
configure: deps $(BUILD_DIR)/CMakeCache.txt

$(BUILD_DIR)/CMakeCache.txt: | deps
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
sanitized: deps $(SAN_BUILD_DIR)/CMakeCache.txt
	cmake --build $(SAN_BUILD_DIR) -j$(JOBS)
	tests/sanitizers/run.sh $(SAN_BUILD_DIR) -j$(JOBS)

$(SAN_BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(SAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSETTINGS_SANITIZE=ON -DSETTINGS_BENCH=OFF

fuzz: deps $(FUZZ_BUILD_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS) --target fuzz_targets
	FUZZ_SEED=$(FUZZ_SEED) fuzz/run.sh $(FUZZ_BUILD_DIR) $(SECONDS)

$(FUZZ_BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DSETTINGS_FUZZ=ON -DSETTINGS_TESTS=OFF -DSETTINGS_BENCH=OFF

# CPack builds the package from the install rules, its dependencies computed
# from the binary.
package: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target package

# Release build of the probes alone (no tests), then the table of bench/run.sh.
bench: deps $(BENCH_BUILD_DIR)/CMakeCache.txt
	cmake --build $(BENCH_BUILD_DIR) -j$(JOBS) --target startup_probe peer_probe decode_probe pair_run repaint_probe
	bench/run.sh $(BENCH_BUILD_DIR) $(RUNS)

$(BENCH_BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSETTINGS_TESTS=OFF
