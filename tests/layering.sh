#!/usr/bin/env bash
# Keeps the dependency direction one-way: a folder may include its own headers
# and those of lower layers only (folders of one layer may not include each
# other, except input, render and gui, which share one layer). synth/ and
# model/ stay free of SDL.
set -u
root=${1:-.}
declare -A level=([synth]=0 [platform]=0 [model]=1 [sound]=2 [files]=3 [trackermodule]=3
                  [midi]=4 [export]=4 [input]=5 [render]=5 [gui]=5 [app]=6 [tools]=6)
shared_tier=5
bad=0
for dir in "${!level[@]}"; do
  [ -d "$root/$dir" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    inc=$(sed -E 's/.*#include *"([a-z]+)\/.*/\1/' <<<"$line")
    [ -n "${level[$inc]+x}" ] || continue
    [ "$inc" = "$dir" ] && continue
    a=${level[$dir]}; b=${level[$inc]}
    if (( b < a )) || (( a == shared_tier && b == shared_tier )); then continue; fi
    echo "layering: $file includes $inc/ (layer $b), not below $dir/ (layer $a)"
    bad=1
  done < <(grep -rEn '#include *"[a-z]+/' "$root/$dir" --include='*.h' --include='*.cpp' 2>/dev/null)
done
for dir in synth model; do
  [ -d "$root/$dir" ] || continue
  if grep -rEn '#include *<SDL' "$root/$dir" --include='*.h' --include='*.cpp'; then
    echo "layering: $dir/ must not include SDL"; bad=1
  fi
done
if (( bad )); then exit 1; fi
echo "layering: ok"
