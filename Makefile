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

run: build
	@sh scripts/make-run-folder.sh $(abspath $(BUILD_DIR))/src/cli/pwedit-cli $(RUN_DIR)
	@cd $(RUN_DIR) && $(abspath $(BUILD_DIR))/src/cli/pwedit-cli slots
	@cd $(RUN_DIR) && $(abspath $(BUILD_DIR))/src/cli/pwedit-cli roster list

clean:
	rm -rf $(BUILD_DIR)
