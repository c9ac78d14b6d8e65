# make run:  set up this machine, build, and open the editor on the demo game.
# make test: set up this machine, build, and run every test.

BUILD_DIR ?= build
RUN_DIR   ?= run
WERROR    := $(if $(CI),ON,OFF)
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build test run clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DPWEDIT_WERROR=$(WERROR) >/dev/null; \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@test -x $(BUILD_DIR)/src/cli/pwedit-cli

# Every part runs whatever another part did; the closing lines say which
# part passed, failed or was skipped (scripts/test-parts.sh).
TEST_PARTS := format linux windows windows-gui sweep sanitize

test: deps
	@sh scripts/test-parts.sh "$(MAKE) --no-print-directory" $(TEST_PARTS)

.PHONY: test-part-format test-part-linux test-part-windows test-part-windows-gui test-part-sweep \
        test-part-sanitize

# Every C++ file laid out as .clang-format says.
test-part-format:
	@sh scripts/check-format.sh

test-part-linux: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-part-windows: test-windows-if-installed

test-part-windows-gui: test-windows-gui-if-built

test-part-sweep: sweep

test-part-sanitize: sanitize

CLI := $(abspath $(BUILD_DIR))/src/cli/pwedit-cli
GUI := $(abspath $(BUILD_DIR))/src/gui/pwedit

run: build
	@sh scripts/make-run-folder.sh $(CLI) $(RUN_DIR)
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ] || [ -n "$${QT_QPA_PLATFORM:-}" ]; then \
	  cd $(RUN_DIR) && exec $(GUI); \
	else \
	  echo "No display to open the editor on; the demo game through pwedit-cli:"; \
	  cd $(RUN_DIR) && $(CLI) slots && $(CLI) roster list; \
	fi

clean:
	rm -rf $(BUILD_DIR)

# The system-call sweep over every writing command, the core and command-line
# tests once more under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzzers (clang's libFuzzer), each for FUZZ_SECONDS.
SAN_DIR      ?= build-san
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 60
SWEEP        := python3 tests/sweep/syscall_sweep.py
SANITIZE     := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: sweep sanitize fuzz

sweep: build
	@$(SWEEP) --list | xargs -P $(JOBS) -I{} $(SWEEP) $(CLI) {}

sanitize: deps
	@if [ ! -f $(SAN_DIR)/build.ninja ]; then \
	  cmake -S . -B $(SAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPWEDIT_BUILD_GUI=OFF \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null; \
	fi
	@cmake --build $(SAN_DIR) -j $(JOBS)
	@cd $(SAN_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DPWEDIT_BUILD_GUI=OFF -DPWEDIT_FUZZ=ON \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE) -fsanitize=fuzzer-no-link" >/dev/null; \
	fi
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target pwedit_fuzz_targets
	@sh scripts/fuzz.sh $(FUZZ_DIR)/tests/fuzz tests/fuzz/corpus $(FUZZ_SECONDS)

# make bench: every reading and rewriting command of pwedit-cli and the
# roster, titles and trading windows' events timed against their limits, at
# 1,000 to 1,000,000 wrestlers; a table of medians, ratios and peak memory.
# Not part of make test.
.PHONY: bench
bench: build
	@python3 bench/run_bench.py --build $(BUILD_DIR)

# make windows:      pwedit-cli.exe and the core tests, cross-compiled with MinGW-w64.
# make test-windows: those tests under Wine, on Windows-style paths.
WINDOWS_BUILD_DIR ?= build-windows
WINDOWS_TOOLS := x86_64-w64-mingw32-g++-posix
WINE_TOOLS    := /usr/lib/wine/wine64

.PHONY: windows test-windows test-windows-if-installed

windows: deps
	@if [ ! -f $(WINDOWS_BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPWEDIT_BUILD_GUI=OFF \
	    -DPWEDIT_WERROR=$(WERROR) >/dev/null; \
	fi
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@test -f $(WINDOWS_BUILD_DIR)/src/cli/pwedit-cli.exe

test-windows: windows
	@sh scripts/test-windows.sh $(WINDOWS_BUILD_DIR) $(JOBS)

# Part of make test: skipped, and said so, where MinGW-w64 or Wine is missing.
test-windows-if-installed:
	@if command -v $(WINDOWS_TOOLS) >/dev/null && [ -x $(WINE_TOOLS) ]; then \
	  $(MAKE) --no-print-directory test-windows; \
	else \
	  echo "$(WINDOWS_TOOLS) or $(WINE_TOOLS) is not installed" | tee "$${PWEDIT_TEST_SKIPPED:-/dev/null}"; \
	  echo "(scripts/install-deps.sh installs g++-mingw-w64-x86-64-posix and wine64)"; \
	fi

# make qt-windows:       Qt 6.4.2 for MinGW-w64 from Debian's source, once, into
#                        $(QT_WINDOWS) (scripts/build-qt-windows.sh).
# make windows-gui:      pwedit.exe and pwedit-cli.exe against it, in $(WINDOWS_GUI_DIR).
# make windows-zip:      pwedit-<version>-windows-x64.zip of them, in $(WINDOWS_GUI_DIR).
# make test-windows-gui: that zip unpacked and the desktop program run under Wine.
WINDOWS_GUI_DIR ?= build-windows-gui
QT_WINDOWS      ?= $(or $(PWEDIT_QT_WINDOWS),$(HOME)/.cache/pwedit/qt-6.4.2-mingw-w64)
QT_WINDOWS_SH   := PWEDIT_QT_WINDOWS=$(QT_WINDOWS) sh scripts/build-qt-windows.sh

.PHONY: qt-windows windows-gui windows-zip test-windows-gui test-windows-gui-if-built

qt-windows: deps
	@$(QT_WINDOWS_SH) $(JOBS)

windows-gui: qt-windows
	@if [ ! -f $(WINDOWS_GUI_DIR)/build.ninja ]; then \
	  cmake -S . -B $(WINDOWS_GUI_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPWEDIT_WINDOWS_QT=$(QT_WINDOWS) \
	    -DPWEDIT_BUILD_TESTS=OFF -DPWEDIT_BUILD_BENCH=OFF -DPWEDIT_WERROR=$(WERROR) >/dev/null; \
	fi
	@cmake --build $(WINDOWS_GUI_DIR) -j $(JOBS) --target pwedit pwedit-cli

windows-zip: windows-gui
	@cmake --build $(WINDOWS_GUI_DIR) --target windows-zip

test-windows-gui: windows-zip
	@python3 tests/windows/desktop_under_wine.py --build $(WINDOWS_GUI_DIR)

# Part of make test where the Qt for Windows is built already; it is never
# built here (a quarter of an hour and more).
test-windows-gui-if-built:
	@if $(QT_WINDOWS_SH) --check; then \
	  $(MAKE) --no-print-directory test-windows-gui; \
	else \
	  echo "no Qt for Windows in $(QT_WINDOWS)" | tee "$${PWEDIT_TEST_SKIPPED:-/dev/null}"; \
	  echo "(make qt-windows builds it once, in a quarter of an hour)"; \
	fi

# make package:       the .deb (CPack) of pwedit and pwedit-cli, in $(BUILD_DIR),
#                     the same bytes from the same sources: every date in it is
#                     the last commit's (SOURCE_DATE_EPOCH).
# make check-package: that .deb checked by lintian, installed into a throwaway
#                     root, run and removed.
.PHONY: package check-package

SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH

package: configure
	@cmake $(BUILD_DIR) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@cd $(BUILD_DIR) && cpack -G DEB --config CPackConfig.cmake >/dev/null
	@ls $(BUILD_DIR)/pwedit_*.deb

# A second run of CPack must give the same bytes.
check-package: package
	@deb=$$(ls -t $(BUILD_DIR)/pwedit_*.deb | head -1); cp "$$deb" "$$deb.first"; \
	  (cd $(BUILD_DIR) && cpack -G DEB --config CPackConfig.cmake >/dev/null); \
	  cmp -s "$$deb" "$$deb.first" || { echo "check-package: a second make package gave other bytes" >&2; exit 1; }; \
	  rm -f "$$deb.first"; sh scripts/check-package.sh "$$deb"
