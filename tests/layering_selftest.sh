#!/usr/bin/env bash
# tests/layering.sh on small made-up trees: each case writes a few files, runs the
# check, and expects it to pass or to fail naming the file at fault.
set -u
here=$(cd "$(dirname "$0")" && pwd)
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every case has the same interface layer: a dropdown list, a namespaced panel box.
base() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/model" "$work/tree/gui/lists" "$work/tree/synth"
  cat >"$work/tree/gui/lists/listclass.h" <<'H'
#pragma once
class listclass {
 public:
  int numitems = 0;
};
H
  cat >"$work/tree/gui/panel.h" <<'H'
#pragma once
namespace exportpanel {
struct box {
  int x, y;
};
}  // namespace exportpanel
H
}

# name, expected exit status (0 pass, 1 fail), text the output must hold, model/control.h
cases=(
  "clean|0|layering: ok|class control {
  static int mx;
};"
  "forward declaration|1|control.h:1 names a type of gui/|class listclass;  // gui/lists/listclass.h
class control {};"
  "member of the type|1|control.h:2 names a type of gui/|class control {
  static listclass list;
};"
  "inside a template|1|control.h:2 names a type of gui/|class control {
  static std::array<listclass, 2> lists;
};"
  "qualified namespaced type|1|control.h:2 names a type of gui/|class control {
  static exportpanel::box panel;
};"
  "a field of the same word is no type|0|layering: ok|class control {
  static int box;
  int listclass = 0;
  int listclassrows = 0;
};"
  "comments and strings are left out|0|layering: ok|// the rows of a listclass
class control {
  static constexpr const char* name = \"listclass list\";
};"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name want text header <<<"$c"
  header=${c#*|*|*|}
  base
  printf '%s\n' "$header" >"$work/tree/model/control.h"
  out=$(bash "$here/layering.sh" "$work/tree" 2>&1)
  got=$?
  if [ "$got" != "$want" ] || ! grep -qF "$text" <<<"$out"; then
    echo "FAIL: $name: exit $got (want $want), output:"
    echo "$out"
    failed=1
  else
    echo "ok: $name"
  fi
done

# An include of a higher layer is still caught.
base
printf '#include "gui/lists/listclass.h"\n' >"$work/tree/model/control.h"
if bash "$here/layering.sh" "$work/tree" | grep -q 'includes gui/'; then echo "ok: include"; else
  echo "FAIL: include of gui/ from model/ not caught"; failed=1
fi
exit $failed
