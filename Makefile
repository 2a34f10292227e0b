# Two set-up commands: `make run` and `make test`. Everything else is a helper of those.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja

.PHONY: run test bench deps build build-test clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUX_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target juxgas

# The station's files lie under $JUXGAS_ROOT (else $XDG_DATA_HOME, else ~/.local/share); see README.md.
run: build
	build/release/juxgas

build-test: deps
	cmake -S . -B build/test $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DJUX_SANITIZE=ON -DJUX_BUILD_TESTS=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	scripts/run-tests build/test

bench: deps
	cmake -S . -B build/bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DJUX_BUILD_TESTS=OFF -DJUX_BUILD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	scripts/run-bench build/bench

clean:
	rm -rf build
