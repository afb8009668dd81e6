# Thin wrapper around CMake. `make run` builds and starts orvex; `make test` builds a normal and a
# sanitizer configuration (warnings as errors) and runs every test of both, then builds and runs
# a Release build; `make build-matrix` builds and runs every configuration a packager would try;
# `make bench` runs the benchmarks; `make install PREFIX=dir` installs the program and its manual
# page. Each installs the missing Debian packages it needs first.

# What building the program needs: the compiler and build tools and its libraries (cairo and
# pango draw the PDF of a return, in the DejaVu fonts).
RUN_PACKAGES := g++ cmake make pkg-config libncurses-dev nlohmann-json3-dev libcairo2-dev \
                libpango1.0-dev libfontconfig-dev fonts-dejavu-core
# What the tests and benchmarks need as well: their libraries, what the real-terminal tests run
# (tmux, ps), man for the manual-page check, python3 for reading the batch's output as a client
# does, what the build matrix builds with (clang, dpkg-buildflags), and poppler-utils and qpdf to
# read PDFs back.
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libbenchmark-dev tmux procps man-db parallel python3 \
                 clang dpkg-dev poppler-utils qpdf
JOBS := $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: run test deps deps-run build build-run build-asan build-matrix bench install clean

# Installs those of the packages in $(1) that are missing (apt-get update first).
define install_missing
	@missing=""; \
	for p in $(1); do \
	  [ "$$(dpkg-query -W -f='$${db:Status-Status}' $$p 2>/dev/null)" = installed ] || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  sudo=""; [ "$$(id -u)" = 0 ] || sudo=sudo; \
	  $$sudo apt-get update && $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))

deps:
	$(call install_missing,$(TEST_PACKAGES))

# The program alone: no tests, no benchmarks.
build-run: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_TESTS=OFF
	cmake --build build -j $(JOBS) --target orvex

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_TESTS=ON -DORVEX_WERROR=ON
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON -DORVEX_TESTS=ON \
	  -DORVEX_WERROR=ON
	cmake --build build-asan -j $(JOBS)

# The builds a packager would try (plain, Release, MinSizeRel, Debian's hardening flags, clang),
# each built and run; `make test` builds and runs the Release one.
build-matrix: deps
	tests/build_matrix.sh $(CONFIGS)

run: build-run
	./build/orvex $(ARGS)

test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)
	tests/build_matrix.sh release

bench: build
	@for b in build/bench_*; do $$b; done

install: build-run
	cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build build-asan build-matrix
