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

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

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
