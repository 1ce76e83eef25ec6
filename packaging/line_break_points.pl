#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Marks where groff may break a line in Chinese and Japanese text, which
# has no spaces: between two letters, after closing punctuation; never
# before closing punctuation, the long-vowel mark or a small kana, nor
# after opening punctuation. Text in other scripts passes through
# unchanged.
#   perl line_break_points.pl < page > page-with-break-points
use strict;
use warnings;
use utf8;
binmode STDIN, ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

my $letter  = qr/[\p{Han}\p{Hiragana}\p{Katakana}ー]/;
my $closing = qr/[、。，．：；！？）」』】〕]/;
my $opening = qr/[（「『【〔]/;
# What may not begin a line.
my $follower = qr/[ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ]|$closing/;

while (my $line = <STDIN>) {
    # The header line's fields are quoted; leave it and comments alone.
    if ($line !~ /^\.(TH|\\")/) {
        $line =~ s/(?<=$letter|$closing)(?=(?:$letter|$opening))(?!$follower)/\\:/g;
    }
    print $line;
}
