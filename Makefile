# Thin front over CMake. `make test` builds twice (plain and with the sanitizers)
# and runs every test on both; `make demo` sets up demo/ and starts the cash book;
# `make fuzz` runs each fuzz target for FUZZ_SECONDS.
JOBS ?= $(shell nproc)
# Ninja when it is there, looked for when a build directory is configured, that
# is after the bootstrap has installed it.
GENERATOR = $$(command -v ninja >/dev/null 2>&1 && echo -G Ninja)
# The demo prints into this file unless QD_PRINTER is set (empty: the spooler).
DEMO_PRINTER = |cat >> '$(CURDIR)/demo/PRINTER.TXT'

.PHONY: all build build-san test test-plain test-san demo bench fuzz bootstrap clean

all: build

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@[ -f build/CMakeCache.txt ] || cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-san: bootstrap
	@[ -f build-san/CMakeCache.txt ] || cmake -S . -B build-san $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_WERROR=OFF
	cmake --build build-san -j $(JOBS)

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-san: build-san
	cd build-san && ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

test: test-plain test-san

bench: build
	@for b in build/bench/*; do [ -x "$$b" ] && "$$b"; done

demo: build
	@[ -d demo ] || { rm -rf demo.new && build/bin/qdsetup --demo demo.new && mv demo.new demo; }
	cd demo && PATH="$(CURDIR)/build/bin:$$PATH" QVPATH="$(CURDIR)/demo" \
	  QD_PRINTER="$${QD_PRINTER-$(DEMO_PRINTER)}" "$(CURDIR)/build/bin/qdstart" QDMODKB

# The fuzz targets of tests/fuzz, built with clang and libFuzzer under the
# sanitizers, each run for FUZZ_SECONDS from its regression corpus; what they
# find new is kept in build-fuzz/corpus, a fault stops the run with its input
# in build-fuzz/. Paths are absolute: the targets work in a directory of their own.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= mask params records
fuzz: bootstrap
	@[ -f build-fuzz/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON -DSUITE_FUZZ=ON -DSUITE_WERROR=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@for t in $(FUZZ_TARGETS); do \
	  work="$(CURDIR)/build-fuzz/corpus/$$t"; mkdir -p "$$work"; \
	  echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -print_final_stats=1 \
	    -artifact_prefix="$(CURDIR)/build-fuzz/$$t-" "$$work" "$(CURDIR)/tests/fuzz/corpus/$$t" || exit 1; \
	done

clean:
	rm -rf build build-san build-fuzz
