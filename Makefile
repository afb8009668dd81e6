# Thin wrapper around CMake. `make run` builds and starts orvex; `make test` builds a normal and a
# sanitizer configuration and runs every test of both. Both install missing Debian packages first.

# The compiler and build tools, the libraries, and what the real-terminal tests run (tmux, ps).
PACKAGES := g++ cmake make libncurses-dev libgtest-dev libbenchmark-dev tmux procps
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps build build-asan bench clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  [ "$$(dpkg-query -W -f='$${db:Status-Status}' $$p 2>/dev/null)" = installed ] || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  sudo=""; [ "$$(id -u)" = 0 ] || sudo=sudo; \
	  $$sudo apt-get update && $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

run: build
	./build/orvex $(ARGS)

test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

bench: build
	@for b in build/bench_*; do $$b; done

clean:
	rm -rf build build-asan
