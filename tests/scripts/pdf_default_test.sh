#!/usr/bin/env bash
# The install step of the quick-start scripts beside a print server (a private cupsd, from
# with-cupsd.sh, whose own cups-pdf queue is there before every case). apt-get is a stand-in that
# does to the server what the case says, as printer-driver-cups-pdf's set-up does on a real
# machine: add a cups-pdf queue "PDF" and make it the default. Only a cups-pdf queue that the
# install added and made the default, on a server that had no default, may be removed.
set -euo pipefail
ROOT=$1
[ -n "${CUPS_SERVER:-}" ] || { echo "skipped: needs the private print server of with-cupsd.sh"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<EOF
#!/usr/bin/env bash
case " \$* " in *" install "*) bash "$work/install" ;; esac
EOF
chmod +x "$work/bin/apt-get"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

fail() { echo "FAILED: $*"; echo "--- output"; cat "$work/out"; echo "--- queues"; lpstat -v -d; exit 1; }

default() { LC_ALL=C lpstat -d | sed -n 's/^system default destination: //p'; }
queues() { LC_ALL=C lpstat -v | sed -n 's/^device for \([^:]*\): .*/\1/p' | LC_ALL=C sort | tr '\n' ' '; }

# A case: what is on the server before, what the install does, the queues and default after, and
# whether the step says it removed "PDF".
check() {
  local name=$1 before=$2 install=$3 queues_after=$4 default_after=$5 removed=$6
  bash -c "$before"
  echo "$install" >"$work/install"
  (
    PATH="$work/bin:$PATH" APT_LOCKS="$work/none"
    source "$ROOT/scripts/common.sh"
    PACKAGES=(etiquetas-test-package-that-is-not-there)
    install_missing
  ) >"$work/out" 2>&1 || fail "$name: the install step failed"
  [ "$(queues)" = "$queues_after" ] || fail "$name: queues after: $(queues), expected: $queues_after"
  [ "$(default)" = "$default_after" ] || fail "$name: default after: \"$(default)\", expected: \"$default_after\""
  local said=no
  grep -q 'Removed the print queue "PDF" that printer-driver-cups-pdf has just added' "$work/out" && said=yes
  [ "$said" = "$removed" ] || fail "$name: said it removed \"PDF\": $said"
  # Back to the server's first state: its own queue only, and no default.
  for q in $(queues); do
    [ "$q" = "$ETIQUETAS_CUPS_QUEUE" ] || lpadmin -x "$q"
  done
  if [ -n "$(default)" ]; then
    lpadmin -x "$ETIQUETAS_CUPS_QUEUE"
    lpadmin -p "$ETIQUETAS_CUPS_QUEUE" -E -v "cups-pdf:/$ETIQUETAS_CUPS_QUEUE" -P "$ppd"
  fi
}

own=$ETIQUETAS_CUPS_QUEUE
add_pdf="lpadmin -p PDF -E -v cups-pdf:/ -P $ppd 2>/dev/null"
check "a cups-pdf queue added as the default of a server that had none" \
  true "$add_pdf && lpadmin -d PDF" "$own " "" yes
check "a default chosen before the install" \
  "lpadmin -d $own" "$add_pdf && lpadmin -d PDF" "$own PDF " "PDF" no
check "a cups-pdf queue added beside the default chosen before" \
  "lpadmin -d $own" "$add_pdf" "$own PDF " "$own" no
check "a queue of another kind added as the default" \
  true "lpadmin -p Etiquetas -E -v file:///dev/null && lpadmin -d Etiquetas" "Etiquetas $own " "Etiquetas" no
check "a cups-pdf queue there before the install, made the default by it" \
  "$add_pdf" "lpadmin -d PDF" "$own PDF " "PDF" no
check "an install that adds no queue" \
  true true "$own " "" no
echo "ok"
