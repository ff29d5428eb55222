# The two everyday commands: `make play` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SHOT ?= $(BUILD_DIR)/oilpool-screenshot.png

PREFIX ?= /usr/local

.PHONY: play test build configure game install setup bench sanitize format clean

setup:
	@scripts/setup-deps.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the program, tests, benchmarks and fuzzers.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, for playing and installing.
game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target oilpool

# The program, its assets, a menu entry and the icon under PREFIX (default /usr/local).
install: game
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# In a window: the player's own game from its title, in their own data folder. Headless: the
# scripted demo, past the title (--start play), always a new game in a fresh data folder of
# its own, so it never continues an earlier run nor writes into the player's, and with hints
# off, so that no balloon waits for a tap.
play: game
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/oilpool; \
	else \
		echo "No display: running headless."; \
		rm -rf $(BUILD_DIR)/demo-data && \
		$(BUILD_DIR)/oilpool --headless --start play --hints off --script assets/Demo/Play.txt --frames 1260 \
			--fixed-dt 0.0166667 --seed 1 --screen 1080x1920 --dpi 432 \
			--data-dir $(BUILD_DIR)/demo-data --screenshot $(SHOT) && \
		echo "Screenshot written to $(SHOT)"; \
	fi

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite again under the address and undefined-behaviour sanitizers.
sanitize: setup
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOILPOOL_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 900

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

# Formats every C++ file in place with the house style of .clang-format.
format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-sanitize
