#!/usr/bin/env bash
# Keeps the dependency direction one-way: a folder may include its own headers
# and those of lower layers only (folders of one layer may not include each
# other, except input, render and gui, which share one layer). synth/ and
# model/ stay free of SDL. Nor may a lower layer name a class, struct or enum
# that a higher layer's headers define, not even in a forward declaration (see
# typesabove below).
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

# typesabove: every type a folder's headers define (a line starting "class x", "struct x"
# or "enum class x" that does not end in ";"), with the namespaces around it, is looked for
# in the code of each lower layer, comments and strings left out. A type in a namespace is
# looked for by its qualified name ("exportpanel::box"); one outside any by its bare name
# where it stands as a type: after class, struct, enum or "<", or before "::", "&", "*",
# "<", "{" or another name. So a member called "control" or "help" is no hit, while
# "class listclass;" and "listclass list;" are.
typesabove() {
  local levels=""
  for dir in "${!level[@]}"; do [ -d "$root/$dir" ] && levels+="$dir=${level[$dir]} "; done
  perl -e '
    use strict; use warnings; use File::Find;
    my ($root, @pairs) = @ARGV;
    my %level = map { split /=/ } @pairs;
    my (%types, %code);
    for my $dir (keys %level) {
      find({ no_chdir => 1, wanted => sub {
        return unless -f && /\.(h|cpp)$/;
        my $file = $File::Find::name;
        open(my $fh, "<", $file) or return; local $/; my $t = <$fh>; close $fh;
        $t =~ s{/\*.*?\*/}{ (my $c = $&) =~ tr/\n//cd; $c }gse;   # comments, lines kept
        $t =~ s{//[^\n]*}{}g;
        $t =~ s{"(?:[^"\\\n]|\\.)*"}{""}g;                       # strings
        $t =~ s{\x27(?:[^\x27\\\n]|\\.)*\x27}{\x27\x27}g;  # characters
        my @lines = split /\n/, $t, -1;
        push @{$code{$dir}}, [$file, \@lines];
        return unless $file =~ /\.h$/;
        my @ns;
        for (@lines) {
          if (/^namespace\s+([\w:]+)\s*\{/) { push @ns, $1; next; }
          if (/^\}\s*$/ && @ns) { pop @ns; next; }
          next unless /^(?:class|struct|enum(?:\s+class|\s+struct)?)\s+(\w+)(?!\s*;)/;
          next if /;\s*$/;
          $types{$dir}{ join("::", @ns, $1) } = 1;
        }
      }}, "$root/$dir");
    }
    my $bad = 0;
    for my $low (sort keys %level) {
      my %own = map { my $d = $_; $level{$d} <= $level{$low} ? (map { $_ => 1 } keys %{$types{$d}}) : () } keys %level;
      for my $high (sort keys %level) {
        next unless $level{$high} > $level{$low};
        my @names = grep { !$own{$_} } sort keys %{$types{$high}};
        next unless @names;
        my @q = map { quotemeta } grep { /::/ } @names;
        my @g = map { quotemeta } grep { !/::/ } @names;
        my $qre = @q ? qr/(?<![\w:])(?:@{[join "|", @q]})\b/ : undef;
        my $gre = @g ? qr/(?:\b(?:class|struct|enum)\s+|<\s*|(?<![\w.:>]))(?:@{[join "|", @g]})\b(?=\s*(?:::|[&*<{])|\s+[A-Za-z_])|(?:\b(?:class|struct|enum)\s+|<\s*)(?:@{[join "|", @g]})\b/ : undef;
        for my $f (@{$code{$low}}) {
          my ($file, $lines) = @$f;
          for my $i (0 .. $#$lines) {
            my $l = $lines->[$i];
            next if $l =~ /^\s*#/;
            next unless ($qre && $l =~ $qre) || ($gre && $l =~ $gre);
            (my $shown = $l) =~ s/^\s+//;
            print "layering: $file:", $i + 1, " names a type of $high/ (layer $level{$high}), above $low/ (layer $level{$low}): $shown\n";
            $bad = 1;
          }
        }
      }
    }
    exit $bad;
  ' "$root" $levels
}
typesabove || bad=1

if (( bad )); then exit 1; fi
echo "layering: ok"
