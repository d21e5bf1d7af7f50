# The release (scripts/build-release.sh, into out/) and the test build side by side, from one pool of jobs
# (make's job server): on a few processors neither build's single-job stretches (the configuring, the
# compiler's checks, the last links) leave a processor idle while the other still has work.
# Usage (scripts/test.sh): make -j N -f scripts/builds.mk ROOT=<checkout> BUILD=<test build folder> \
#                               CACHE_ARGS="<compiler cache arguments for cmake>"
.PHONY: all release tests
all: release tests

release:
	+@"$(ROOT)/scripts/build-release.sh"

tests:
	@mkdir -p "$(BUILD)"
	@cmake -S "$(ROOT)" -B "$(BUILD)" -DCMAKE_TOOLCHAIN_FILE="$(ROOT)/cmake/toolchain-x86_64.cmake" \
	       $(CACHE_ARGS) --no-warn-unused-cli >"$(BUILD)/configure.log" 2>&1 || \
	  { cat "$(BUILD)/configure.log" >&2; exit 1; }
	+@cmake --build "$(BUILD)"
