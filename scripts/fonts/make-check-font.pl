#!/usr/bin/perl
# Writes a small TrueType font of its own family, "Check Sans": every printable ASCII character a square
# block one em wide (the space blank), so that text drawn or measured in it differs plainly from any real
# face. scripts/test.sh shows it to the system's fontconfig to check that the Wine processes of the tests
# see only their own fonts. Perl's core alone (perl-base is always installed on Debian).
# Usage: make-check-font.pl FILE.ttf
use strict;
use warnings;

die "usage: $0 FILE.ttf\n" unless @ARGV == 1;
my $file = $ARGV[0];

my $family = 'Check Sans';
my $em = 1000;
my $advance = 1000;
my ($ascent, $descent) = (800, 200);
my ($first, $last) = (0x20, 0x7E);
# Glyph 0 is .notdef (blank); glyph c - first + 1 draws character c.
my $glyphs = $last - $first + 2;

# One block: a single closed contour of four on-curve points, coordinates as 16-bit deltas.
my @box = ([100, 0], [100, 700], [900, 700], [900, 0]);
my $block = pack('n5', 1, 100, 0, 900, 700) . pack('n', 3) . pack('n', 0) . pack('C4', (0x01) x 4);
my ($px, $py) = (0, 0);
my ($xs, $ys) = ('', '');
for my $p (@box) {
  $xs .= pack('n', ($p->[0] - $px) & 0xFFFF);
  $ys .= pack('n', ($p->[1] - $py) & 0xFFFF);
  ($px, $py) = @$p;
}
$block .= $xs . $ys;

my ($glyf, $loca) = ('', '');
for my $g (0 .. $glyphs - 1) {
  $loca .= pack('n', length($glyf) / 2);
  my $blank = $g == 0 || $g == 1;  # .notdef and the space
  $glyf .= $block unless $blank;
}
$loca .= pack('n', length($glyf) / 2);

my %tables;
$tables{'head'} = pack('N N N N n n', 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, $em)
  . pack('N4', 0, 0, 0, 0)                                   # created, modified
  . pack('n4', 100, 0, 900, 700)                              # bounding box
  . pack('n n n n n', 0, 8, 2, 0, 0);                         # style, smallest size, direction, short loca
$tables{'hhea'} = pack('N', 0x00010000) . pack('n3', $ascent, (-$descent) & 0xFFFF, 0)
  . pack('n n n n', $advance, 0, 100, 900) . pack('n3', 1, 0, 0) . pack('n4', 0, 0, 0, 0)
  . pack('n n', 0, $glyphs);
$tables{'maxp'} = pack('N n', 0x00010000, $glyphs) . pack('n13', 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0);
$tables{'hmtx'} = join('', map { pack('n n', $advance, $_ >= 2 ? 100 : 0) } 0 .. $glyphs - 1);
$tables{'OS/2'} = pack('n n n n n', 3, $advance, 400, 5, 0)
  . pack('n8', 650, 700, 0, 140, 650, 700, 0, 480) . pack('n n n', 50, 250, 0)
  . pack('C10', 2, 11, 6, 4, 2, 2, 2, 2, 2, 4)                # panose: a plain sans
  . pack('N4', 1, 0, 0, 0) . 'NONE'
  . pack('n n n', 0x0040, $first, $last)                       # regular
  . pack('n3', $ascent, (-$descent) & 0xFFFF, 0) . pack('n n', $ascent, $descent)
  . pack('N N', 1, 0)                                          # Latin 1
  . pack('n5', 500, 700, 0, 0x20, 1);
$tables{'post'} = pack('N N', 0x00030000, 0) . pack('n n', (-100) & 0xFFFF, 50) . pack('N5', 0, 0, 0, 0, 0);
# Characters first..last through one segment whose delta takes each to its glyph; the closing 0xFFFF segment.
my $delta = (1 - $first) & 0xFFFF;
my $format4 = pack('n7', 4, 32, 0, 4, 4, 1, 0) . pack('n2', $last, 0xFFFF) . pack('n', 0)
  . pack('n2', $first, 0xFFFF) . pack('n2', $delta, 1) . pack('n2', 0, 0);
$tables{'cmap'} = pack('n n', 0, 1) . pack('n n N', 3, 1, 12) . $format4;
$tables{'glyf'} = $glyf;
$tables{'loca'} = $loca;
my @names = ([1, $family], [2, 'Regular'], [3, "$family Regular"], [4, $family], [6, 'CheckSans-Regular']);
my ($records, $strings) = ('', '');
for my $n (@names) {
  my $text = join('', map { pack('n', ord) } split //, $n->[1]);
  $records .= pack('n6', 3, 1, 0x409, $n->[0], length($text), length($strings));
  $strings .= $text;
}
$tables{'name'} = pack('n3', 0, scalar @names, 6 + length($records)) . $records . $strings;

sub checksum {
  my ($data) = @_;
  $data .= "\0" x ((4 - length($data) % 4) % 4);
  my $sum = 0;
  $sum = ($sum + $_) % 4294967296 for unpack('N*', $data);
  return $sum;
}

my @tags = sort keys %tables;
my $count = @tags;
my $power = 1;
$power *= 2 while $power * 2 <= $count;
my $selector = 0;
$selector++ while (1 << ($selector + 1)) <= $count;
my $directory = pack('N n n n n', 0x00010000, $count, $power * 16, $selector, $count * 16 - $power * 16);
my $offset = 12 + 16 * $count;
my $body = '';
my $head_offset;
for my $tag (@tags) {
  my $data = $tables{$tag};
  $head_offset = $offset + length($body) if $tag eq 'head';
  $directory .= $tag . pack('N N N', checksum($data), $offset + length($body), length($data));
  $body .= $data . "\0" x ((4 - length($data) % 4) % 4);
}
my $font = $directory . $body;
# The whole file's checksum goes into head's adjustment field, 8 bytes into the table.
substr($font, $head_offset + 8, 4) = pack('N', (0xB1B0AFBA - checksum($font)) % 4294967296);

open(my $out, '>:raw', $file) or die "make-check-font: cannot write $file: $!\n";
print $out $font;
close($out) or die "make-check-font: cannot write $file: $!\n";
