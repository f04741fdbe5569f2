# Quillmere: `make run` builds the program alone and starts it, `make test`
# builds everything (tests and benchmarks too) and runs every test. Both first
# install what a fresh Debian machine lacks.
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: setup configure build program run test bench clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program and the sound files it plays, written beside it.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere sounds

run: program
	@$(BUILD)/src/quillmere

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The benchmarks need an optimised build; they run over the whole data sets.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target engine_bench
	@$(BUILD)/bench/engine_bench

clean:
	@rm -rf $(BUILD)
