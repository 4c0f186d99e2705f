# The two commands of the README: `make run` and `make test`.
.PHONY: setup run test bench fuzz tsan clean

FUZZ_SECONDS ?= 60

# One compiler cache for every checkout of the tree: paths are hashed relative to the
# checkout's root, so a fresh clone elsewhere (CI's) hits what this one compiled.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

setup:
	@scripts/setup

# The planning that `make run` serves: its data, settings and option file under ./var; the
# runtime folder (lock and sockets) stays the user's, outside the tree.
RUN_CONTEXTE := {6F0B2D4C-8E1A-4C3B-9D5E-7A2C4B6D8E0F}
RUN_PROGRAMME := $(CURDIR)/build/release/programs/QvServer/QvServer

run: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target QvServer
	@prive="$(CURDIR)/var/data/VexorSystemes/_Interne/Applications/$$(printf '%s' '$(RUN_PROGRAMME)' | tr / '#')"; \
	  mkdir -p "$$prive" var/config; \
	  printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<Options>' \
	    '  <Boolean nom="autoriserlancementserveursansservicent" val="-1"/>' '</Options>' > "$$prive/Options CommunProduits.xml"
	XDG_DATA_HOME=$(CURDIR)/var/data XDG_CONFIG_HOME=$(CURDIR)/var/config $(RUN_PROGRAMME) -Serveur '$(RUN_CONTEXTE)'

test: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	@ctest --preset dev

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target qv_bench
	./build/release/bench/qv_bench

tsan: setup
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan
	@ctest --preset tsan

fuzz:
	@scripts/setup --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@for f in build/fuzz/fuzz/fuzz_*; do \
	  name=$$(basename $$f); corpus=fuzz/corpus/$${name#fuzz_}; \
	  echo "== $$name"; mkdir -p build/fuzz/corpus/$$name; $$f -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus/$$name $$corpus || exit 1; \
	done

clean:
	rm -rf build
