#!/bin/bash
# Photographs the four stadiums for the tier cards. Run it again when a stadium has changed. Needs imagemagick.
set -euo pipefail
cd "$(dirname "$0")/../.."

shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT
cards=assets/sprites/non_retina/zure_vodor/tier/backgrounds

SIZE=480x1040 ./dev screenshots "$shots" StadiumTour.EachIsDressed
mkdir -p "$cards"
for tier in 1 2 3 4; do
  convert "$shots/stadium_${tier}_striker.png" -crop 480x540+0+20 +repage -strip -quality 88 "$cards/$tier.jpg"
done
