#!/usr/bin/env bash
# check-no-doubles.sh on small objects of a program compiled here, each case one fault planted in
# a program that passes: a double's function, a double's vtable alone, a file without symbols, a
# folder that declares no class. A class of the program that only shares a double's name in a
# namespace, or begins with it, is no fault.
set -euo pipefail
ROOT=$1
CXX=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/doubles"
printf 'class Keystrokes;\nclass RecordingKeystrokes : public Keystrokes {\n};\n' >"$work/doubles/recordingkeystrokes.h"

# compile <object> <source text>
compile() { printf '%s\n' "$2" | "$CXX" -c -x c++ - -o "$work/$1"; }
program='struct Keystrokes { virtual ~Keystrokes(); virtual void send(); };
Keystrokes::~Keystrokes() {}
void Keystrokes::send() {}'

failures=0
# expect <case> <exit code> <text the output must hold> <folders and files...>
expect() {
  local name=$1 want=$2 text=$3 rc=0 out
  shift 3
  out=$(bash "$ROOT/scripts/check-no-doubles.sh" "$@" 2>&1) || rc=$?
  if [ "$rc" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $name: exit $rc (wanted $want), output:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

compile clean.o "$program"
expect "a program without doubles" 0 "none of 1 test classes in 1 files" "$work/doubles" -- "$work/clean.o"

compile send.o "$program
struct RecordingKeystrokes : Keystrokes { void send() override; };
void RecordingKeystrokes::send() {}"
expect "a double's function" 1 "send.o: T RecordingKeystrokes::send()" "$work/doubles" -- "$work/clean.o" "$work/send.o"

compile vtable.o "$program
struct RecordingKeystrokes : Keystrokes { void send() override {} };
Keystrokes* made() { return new RecordingKeystrokes; }"
expect "a double's vtable" 1 "vtable for RecordingKeystrokes" "$work/doubles" -- "$work/vtable.o"

compile alike.o "$program
namespace prog { struct RecordingKeystrokes : Keystrokes { void send() override; }; }
void prog::RecordingKeystrokes::send() {}
struct RecordingKeystrokesLog : Keystrokes { void send() override; };
void RecordingKeystrokesLog::send() {}"
expect "program classes that only look alike" 0 "none of 1 test classes" "$work/doubles" -- "$work/alike.o"

cp "$work/send.o" "$work/stripped.o"
strip "$work/stripped.o"
expect "a file without symbols" 1 "stripped.o: no symbols to check" "$work/doubles" -- "$work/stripped.o"

mkdir "$work/none"
printf 'class RecordingKeystrokes;\n' >"$work/none/forward.h"
expect "a folder that declares no class" 1 "nothing to look for" "$work/none" -- "$work/send.o"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
