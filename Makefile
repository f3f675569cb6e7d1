# Thin wrapper over the scripts in scripts/.
.PHONY: setup build run test bench clean

setup:
	@bash scripts/setup.sh
build:
	@bash scripts/build.sh
run:
	@bash scripts/run.sh
test:
	@bash scripts/test.sh
bench: build
	@for b in build/bin/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true
clean:
	@rm -rf build
