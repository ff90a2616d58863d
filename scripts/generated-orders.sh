#!/usr/bin/env bash
# Runs N generated order files (10000 when not given) through the window and the print command
# and prints the figures: orders, lines, labels asked, printed and named, and the failures by
# kind with the first seed that showed each. One seed in full: scripts/generated-orders.sh --seed S
#   scripts/generated-orders.sh [N [first seed [per mille of orders with a quantity at the limit, 5 by default]]]
source "$(dirname "$0")/common.sh"
install_missing
build generated_orders >/dev/null
if [ $# -eq 0 ]; then
  set -- 10000
fi
QT_QPA_PLATFORM=offscreen exec "$BUILD/tests/generative/generated_orders" "$@"
