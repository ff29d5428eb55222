# The two everyday commands: `make play` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SHOT ?= $(BUILD_DIR)/oilpool-screenshot.png

PREFIX ?= /usr/local

.PHONY: play test build configure game install setup bench sanitize soak fuzz format \
	format-check tidy clean web serve bench-web

setup:
	@scripts/setup-deps.sh

# A build folder made before keeps its own settings (a sanitizer build stays one); the build
# itself runs cmake again whenever a CMakeLists.txt changes.
configure: setup
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the program, tests, benchmarks and fuzzers.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, for playing and installing.
game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target oilpool

# Under PREFIX (default /usr/local): the program stripped of its debugging symbols, its
# assets, its manual page, a menu entry, the icons and the software centre's description.
install: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target oilpool manual
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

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

# The suite includes the browser build's test in headless Chromium (make web). The native
# build and the browser's run side by side, each on every core: the web libraries' first build
# is mostly one configure step after another, and the other build fills its gaps.
test:
	@$(MAKE) --no-print-directory -j 2 build web
	@cmake -S . -B $(BUILD_DIR) -DOILPOOL_WEB_SITE=$(CURDIR)/$(WEB_DIR)/site >/dev/null
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite again under the address, leak and undefined-behaviour sanitizers.
sanitize: setup
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOILPOOL_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 900

# The sanitizer build plays itself headless for SOAK_MINUTES of real time (scripts/soak.sh): a
# line a minute, and a failure on a crash, a sanitizer report or memory that keeps growing.
SOAK_MINUTES ?= 60
soak: setup
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOILPOOL_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS) --target oilpool
	@scripts/soak.sh build-sanitize $(SOAK_MINUTES)

# Every fuzz target, FUZZ_SECONDS each, as many at once as there are cores, in a clang build
# of its own whose layers all carry coverage feedback. FUZZ_MERGE=1 minimizes the corpora
# into fuzz/corpus/.
FUZZ_SECONDS ?= 600
fuzz: setup
	@scripts/setup-deps.sh fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOILPOOL_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

# The browser version in build-web/site: the libraries are built once from Debian's sources
# into ~/.cache/oilpool-web, then the game with emscripten.
WEB_DIR ?= build-web
web: setup
	@scripts/setup-deps.sh web
	@scripts/build-web.sh $(WEB_DIR) $(JOBS)

# Serves the browser version on HOST:PORT (HOST=0.0.0.0 for a phone on the same network).
HOST ?= 127.0.0.1
PORT ?= 8080
serve: web
	@/usr/bin/python3 tools/web/serve.py $(WEB_DIR)/site --host $(HOST) --port $(PORT)

# Every benchmark, then one table of their figures (scripts/bench-table.sh).
bench: build
	@scripts/bench-table.sh $(BUILD_DIR)

# The browser build's transfer size, time to the title and busy play frame, in headless
# Chromium; the frame against the native build's.
bench-web: web configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target bench_play_frame
	@NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake --build $(WEB_DIR) -j $(JOBS) --target bench_play_frame_web
	@node bench/web/WebBench.js $(WEB_DIR) $(BUILD_DIR)

# Formats every C++ file in place with the house style of .clang-format.
format:
	@scripts/setup-deps.sh checks
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on every C++ file that `make format` would change, as the files stand in the tree.
format-check:
	@scripts/setup-deps.sh checks
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# clang-tidy's bugprone and performance checks (.clang-tidy) over src/, in parallel; with
# TIDY_BASE=REV only the files that the change since REV reaches (scripts/tidy.py).
tidy: configure
	@scripts/setup-deps.sh checks
	@TIDY_JOBS=$(JOBS) scripts/tidy.py $(BUILD_DIR) $(TIDY_BASE)

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-fuzz $(WEB_DIR)
