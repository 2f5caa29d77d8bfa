# The front door. Every target installs what is missing first and is safe to run again.

CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# A test that waits for a program, a window or the disk leaves its processor idle for a while: one
# test more than there are processors keeps them busy. On two, the optimised tests end 7 % sooner.
TEST_JOBS ?= $(shell echo $$(($$(nproc) + 1)))
FUZZ_SECONDS ?= 60
PREFIX ?= $(HOME)/.local
CLANG = clang-19 libclang-rt-19-dev
SOURCES = git ls-files -z --cached --others --exclude-standard '*.cpp' '*.hpp'

.PHONY: all setup configure install uninstall demo test test-build test-asan test-asan-build test-tsan \
	test-tsan-build bench fuzz fuzz-build tidy format format-check clean

all: configure ## The optimised programs, in build/bin
	cmake --build build -j $(JOBS) --target programas

setup: ## Install the dependencies
	@scripts/preparar.sh

configure: setup
	@cmake --preset release $(CMAKE_FLAGS) --log-level=WARNING >/dev/null

install: all ## Put the programs, icon and desktop entry under PREFIX, and connect Claude Code
	@scripts/instalar.sh poner "$(PREFIX)" build/bin

uninstall: ## Undo that; projects and settings stay
	@scripts/instalar.sh quitar "$(PREFIX)"

demo: all ## Make, edit and render a short spoken video
	@scripts/demo.sh

# The tests that hear real speech each take a processor of their own from those that ctest is told
# of here.
test: test-build ## Every test
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"procesadores": [%s]}]}\n' \
		"$$(seq -s, -f '{"id": "%g", "slots": 1}' 0 $$(($$(nproc) - 1)))" > build/procesadores.json
	ctest --test-dir build -j $(TEST_JOBS) --resource-spec-file $(CURDIR)/build/procesadores.json \
		--output-on-failure --no-tests=error

test-build: configure
	cmake --build build -j $(JOBS)

test-asan: test-asan-build ## Every test, under ASan and UBSan
	ctest --test-dir build-asan -j $(TEST_JOBS) --output-on-failure --no-tests=error

# These end once a program that a thread of theirs started has run; ThreadSanitizer cannot follow
# that order through the other process, and takes the restoring of the environment after them for a
# race with the thread's reading it before the start.
TSAN_FUERA = ^escritorio[.]Desktop[.](ProgramsAreOnlyShownAndOnlyWebAddressesAreOpened|ANoticeThatIsNotShownStillSounds)$$

# One clang build serves ASan and UBSan, the fuzz targets and clang-tidy's reading: its libraries
# carry the coverage that the fuzzer follows, and its tests replay the fuzz targets' cases.
test-asan-build: setup
	@scripts/preparar.sh $(CLANG)
	@cmake --preset asan --log-level=WARNING >/dev/null
	cmake --build build-asan -j $(JOBS)

# ThreadSanitizer's build makes only the tests that start threads, which each test folder names
# (HILOS in tovel_pruebas), and labels them "hilos".
test-tsan: test-tsan-build ## Each library's threads and the editor's jobs, under ThreadSanitizer
	ctest --test-dir build-tsan -L '^hilos$$' -E '$(TSAN_FUERA)' -j $(TEST_JOBS) --output-on-failure --no-tests=error

test-tsan-build: setup
	@cmake --preset tsan --log-level=WARNING >/dev/null
	cmake --build build-tsan -j $(JOBS) --target pruebas_con_hilos

bench: configure ## Every measured figure, beside its goal
	cmake --build build -j $(JOBS) --target programas mediciones
	@for medicion in build/mediciones/*; do $$medicion || exit; done

fuzz: fuzz-build ## Each fuzz target for FUZZ_SECONDS, from the corpus kept in fuzz/
	@scripts/fuzz.sh $(FUZZ_SECONDS) $(JOBS)

fuzz-build:
	@scripts/preparar.sh $(CLANG)
	@cmake --preset asan --log-level=WARNING >/dev/null
	cmake --build build-asan -j $(JOBS) --target fuzzers

# clang-tidy 22 reads what clang 19 compiles, and leaves the system headers out of its matching,
# where most of its time went before. A file that passed is checked again only once something that
# it is compiled from changes.
tidy: ## clang-tidy, with the checks of .clang-tidy
	@scripts/preparar.sh $(CLANG) clang-tidy-22 clang-22
	@cmake --preset asan --log-level=WARNING >/dev/null
	@scripts/tidy.py build-asan $(JOBS) clang-tidy-22

format: setup ## Format the sources
	@$(SOURCES) | xargs -0 -P $(JOBS) -n 50 clang-format -i

format-check: setup
	@$(SOURCES) | xargs -0 -P $(JOBS) -n 50 clang-format --dry-run -Werror

clean:
	rm -rf build build-*
