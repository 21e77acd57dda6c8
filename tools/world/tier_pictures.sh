#!/bin/bash
# Photographs the four stadiums for the tier cards, in each language, since their boards and banners carry
# words: English's pictures have the plain names, another's end in its code. Run it again when a stadium has
# changed. Needs imagemagick.
set -euo pipefail
cd "$(dirname "$0")/../.."

shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT
cards=assets/sprites/non_retina/zure_vodor/tier/backgrounds

mkdir -p "$cards"
for language in en es fr nl uk de zh-Hans zh-Hant it ru tr pt; do
  ending=$([[ $language == en ]] || echo "_$language")
  SIZE=480x1040 FOOTBALL_LANGUAGE=$language ./dev screenshots "$shots/$language" StadiumTour.EachIsDressed
  # The screen has cards for the first three; the fourth stadium's picture is kept in English only.
  tiers=$([[ $language == en ]] && echo 1 2 3 4 || echo 1 2 3)
  for tier in $tiers; do
    convert "$shots/$language/stadium_${tier}_striker.png" -crop 480x540+0+20 +repage -strip -quality 88 \
      "$cards/$tier$ending.jpg"
  done
done
