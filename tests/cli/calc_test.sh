#!/usr/bin/env bash
# quillo-calc as a process: answers and exit status for operands and for
# standard input, text and JSON, usage errors, the settings chain, and
# answers that stream out before the input ends.
#   calc_test.sh QUILLO_CALC
# shellcheck disable=SC2016 # the money texts in single quotes hold a literal $
set -uo pipefail
calc=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C QUILLO_INTL="$here/dollars.ini"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect STATUS STDOUT STDERR -- ARGS... (standard input from $input)
input=
expect() {
  local status=$1 out=$2 err=$3
  shift 4
  local got_out got_err got_status
  got_out=$(printf '%b' "$input" | "$calc" "$@" 2>"$work/err")
  got_status=$?
  got_err=$(cat "$work/err")
  [[ $got_status == "$status" ]] || fail "$*: exit $got_status, expected $status"
  [[ $got_out == "$out" ]] || fail "$*: standard output"$'\n'"$got_out"$'\n'"expected"$'\n'"$out"
  [[ $got_err == "$err" ]] || fail "$*: standard error"$'\n'"$got_err"$'\n'"expected"$'\n'"$err"
}

# Operands.
expect 0 $'Tax     $8.25\nTotal   $108.25' '' -- 100 8.25
expect 0 '{"amount":"100","rate":"8.25","tax":"$8.25","tax_value":"8.25","total":"$108.25","total_value":"108.25"}' '' \
  -- --json 100 8.25
expect 0 $'Amount  100.00\nTax     $8.25\nTotal   $108.25' '' -- --from-total 108.25 8.25
expect 0 '{"total":"($108.25)","total_value":"-108.25","rate":"8.25","amount":"-100.00","amount_value":"-100.00","tax":"($8.25)","tax_value":"-8.25"}' '' \
  -- --json --from-total -- -108.25 8.25
expect 1 $'No amount gives the total $108.26\nBelow   100.00 gives $108.25\nAbove   100.01 gives $108.27' '' \
  -- --from-total 108.26 8.25
expect 1 '{"error":"No amount gives the total $108.26","total":"108.26","rate":"8.25","below":{"amount":"100.00","amount_value":"100.00","total":"$108.25","total_value":"108.25"},"above":{"amount":"100.01","amount_value":"100.01","total":"$108.27","total_value":"108.27"}}' '' \
  -- --from-total --json 108.26 8.25
# Every digit of a total counts, beyond the 40 bits an amount keeps.
expect 0 $'Amount  -123456789012.43\nTax     ($10,185,185,093.52)\nTotal   ($133,641,974,105.90)' '' \
  -- --from-total -- -133641974105.90 8.25
# Group sizes from the intl file.
printf '[intl]\nsCurrency=$\nsGrouping=3;2;0\n' >"$work/lakh.ini"
QUILLO_INTL="$work/lakh.ini" expect 0 $'Tax     $1,01,851.86\nTotal   $13,36,419.75' '' -- 1234567.89 8.25
expect 1 '' "quillo-calc: '1,000' is not a valid floating point value" -- 1,000 8.25
expect 1 '{"error":"Floating point overflow","amount":"1e39","rate":"8.25"}' '' -- --json 1e39 8.25
expect 1 '' 'quillo-calc: A negative tax rate has no amount inside a total' -- --from-total -- 108 -5

# Negative operands need no "--": "-" then a digit or the decimal separator.
for args in '-10 8.25' '-- -10 8.25' '8.25 -10' '--json -10 8.25' '-1e1 8.25' '-.5e2 -2e-1'; do
  read -ra words <<<"$args"
  got=$("$calc" "${words[@]}" 2>&1)
  case $args in
    *json*) want='{"amount":"-10","rate":"8.25","tax":"($0.82)","tax_value":"-0.82","total":"($10.82)","total_value":"-10.82"}' ;;
    '8.25 -10') want=$'Tax     ($0.82)\nTotal   $7.43' ;;
    '-.5e2 -2e-1') want=$'Tax     $0.10\nTotal   ($49.90)' ;;
    *) want=$'Tax     ($0.82)\nTotal   ($10.82)' ;;
  esac
  [[ $got == "$want" ]] || fail "negative operands $args: $got"
done
printf '[intl]\nsDecimal=,\n' >"$work/comma.ini"
got=$(QUILLO_INTL="$work/comma.ini" "$calc" -,5e2 20 2>&1)
[[ $got == $'Tax     (10,00)\nTotal   (60,00)' ]] || fail "negative operand with a comma: $got"
got=$(QUILLO_INTL="$work/comma.ini" "$calc" 1 -.5 2>&1)
[[ $got == "quillo-calc: unknown option '-.5'"$'\n'"Try 'quillo-calc --help'." ]] ||
  fail "'-.' where the separator is a comma: $got"

# Usage errors: one line and a hint, nothing on standard output; an
# option is named as it was given, whatever its bytes.
hint="Try 'quillo-calc --help'."
expect 2 '' "quillo-calc: unknown option '-x'"$'\n'"$hint" -- -x 1 2
expect 2 '' "quillo-calc: unknown option '"$'-\x80x'"'"$'\n'"$hint" -- $'-\x80x'
expect 2 '' "quillo-calc: unknown option '--frobnicate'"$'\n'"$hint" -- --frobnicate 1 2
# Outside text quoted in a message reaches a terminal: its controls show
# as escapes, so that no escape sequence in an argument or a line is obeyed.
expect 2 '' "quillo-calc: unknown option '--\\u001b]0;x\\u0007'"$'\n'"$hint" -- $'--\e]0;x\a'
expect 1 '' "quillo-calc: '\\u001b[2J1' is not a valid floating point value" -- $'\e[2J1' 8
input='1\x1b2 8\n\xc2\x9b1\x7f 8\n' expect 1 '' \
  "quillo-calc: line 1: '1\\u001b2' is not a valid floating point value"$'\n'"quillo-calc: line 2: '\\u009b1\\u007f' is not a valid floating point value" --
expect 2 '' "quillo-calc: option takes no value '--json=yes'"$'\n'"$hint" -- --json=yes 1 2
expect 2 '' "quillo-calc: expected TOTAL and RATE, or none to read standard input"$'\n'"$hint" \
  -- --from-total 108.25
expect 2 '' "quillo-calc: expected AMOUNT and RATE, or none to read standard input"$'\n'"$hint" -- 1 2 3
[[ $("$calc" --help) == "Usage: quillo-calc "* ]] || fail "--help"
version=$("$calc" --version)
gnu_version="^quillo-calc \\(Quillo\\) [0-9]+(\\.[0-9]+)+"$'\n'"Copyright .*"$'\n'"License "
[[ $version =~ $gnu_version ]] ||
  fail "--version: $version"

# Every output that cannot be written is reported, exit status 1.
for args in '--help' '--version' '100 8.25' '--json 100 8.25'; do
  read -ra words <<<"$args"
  "$calc" "${words[@]}" >/dev/full 2>"$work/err"
  status=$?
  [[ $status == 1 && $(cat "$work/err") == "quillo-calc: cannot write standard output: No space left on device" ]] ||
    fail "$args >/dev/full: exit $status, $(cat "$work/err")"
done
# ... also when an error line follows the answer that failed.
printf '100 8.25\nabc 1\n' | "$calc" >/dev/full 2>"$work/err"
[[ $? == 1 && $(cat "$work/err") == "quillo-calc: line 2: 'abc' is not a valid floating point value"$'\n'"quillo-calc: cannot write standard output: No space left on device" ]] ||
  fail "failed answer before an error line: $(cat "$work/err")"

# Standard input: spaces or a tab between the two, blank lines and CR LF
# endings taken in stride, each bad line answered in its place.
input='100 8.25\n\n  19.99\t8.25  \r\nabc 8.25\n1 2 3\n1000 6'
expect 1 $'{"amount":"100","rate":"8.25","tax":"$8.25","tax_value":"8.25","total":"$108.25","total_value":"108.25"}
{"amount":"19.99","rate":"8.25","tax":"$1.65","tax_value":"1.65","total":"$21.64","total_value":"21.64"}
{"error":"\'abc\' is not a valid floating point value","line":4,"amount":"abc","rate":"8.25"}
{"error":"expected an amount and a rate","line":5}
{"amount":"1000","rate":"6","tax":"$60.00","tax_value":"60.00","total":"$1,060.00","total_value":"1060.00"}' '' -- --json
expect 1 $'Tax     $8.25\nTotal   $108.25\nTax     $1.65\nTotal   $21.64\nTax     $60.00\nTotal   $1,060.00' \
  $'quillo-calc: line 4: \'abc\' is not a valid floating point value\nquillo-calc: line 5: expected an amount and a rate' --
input='108.25 8.25\n21.64 8.25'
expect 0 $'{"total":"$108.25","total_value":"108.25","rate":"8.25","amount":"100.00","amount_value":"100.00","tax":"$8.25","tax_value":"8.25"}
{"total":"$21.64","total_value":"21.64","rate":"8.25","amount":"19.99","amount_value":"19.99","tax":"$1.65","tax_value":"1.65"}' '' -- --from-total --json
input='\xef\xbb\xbf1000 6\n1 \xff\n'
expect 1 $'{"amount":"1000","rate":"6","tax":"$60.00","tax_value":"60.00","total":"$1,060.00","total_value":"1060.00"}\n{"error":"\'\xef\xbf\xbd\' is not a valid floating point value","line":2,"amount":"1","rate":"\xef\xbf\xbd"}' '' -- --json
input=

# CSV as the tape window saves it: the header row, a record for each answer
# with the plain numbers beside the money texts, CR LF endings; an error, or
# a total no amount gives, on standard error in its place.
csv_header=$'amount,rate,tax,tax_value,total,total_value,from_total,time\r'
expect 0 "$csv_header"$'\n1000,6,$60.00,60.00,"$1,060.00",1060.00,no,\r' '' -- --csv 1000 6
expect 0 "$csv_header"$'\n100.00,8.25,$8.25,8.25,$108.25,108.25,yes,\r' '' \
  -- --from-total --csv 108.25 8.25
expect 1 "$csv_header" \
  'quillo-calc: No amount gives the total $108.26; 100.00 gives $108.25; 100.01 gives $108.27' \
  -- --csv --from-total 108.26 8.25
input='100 8.25\nabc 8.25\n-10 8.25'
expect 1 "$csv_header"$'\n100,8.25,$8.25,8.25,$108.25,108.25,no,\r\n-10,8.25,($0.82),-0.82,($10.82),-10.82,no,\r' \
  "quillo-calc: line 2: 'abc' is not a valid floating point value" -- --csv
input=
expect 2 '' "quillo-calc: --json and --csv exclude each other"$'\n'"Try 'quillo-calc --help'." \
  -- --csv --json 1 2

# A line too long for two numbers is answered in its place, as such, in
# each form; a full disk ends the run with a message.
got=$({ head -c 100000 /dev/zero | tr '\0' '1'; printf ' 8.25\n1 8.25\n'; } | "$calc" --json)
[[ $got == $'{"error":"longer than 65536 bytes","line":1}\n{"amount":"1","rate":"8.25","tax":"$0.09","tax_value":"0.09","total":"$1.09","total_value":"1.09"}' ]] ||
  fail "overlong line: $got"
got=$({ head -c 70000 /dev/zero | tr '\0' '1'; printf '\n1\n'; } | "$calc" --taxes 5 2>&1 >/dev/null)
[[ $got == "quillo-calc: line 1: longer than 65536 bytes" ]] || fail "overlong layered line: $got"
"$calc" 100 8.25 >/dev/full 2>"$work/err" && fail "a full disk went unnoticed"
[[ $(cat "$work/err") == "quillo-calc: cannot write standard output: No space left on device" ]] ||
  fail "full disk: $(cat "$work/err")"

# A terminal as standard input hears what is expected; a pipe does not.
got=$(printf '1 2\n\004' | timeout 10 script -qec "$calc --from-total" /dev/null | tr -d '\r')
[[ $got == *"quillo-calc: reading TOTAL RATE lines from standard input (Ctrl+D ends)"* ]] ||
  fail "no word to a terminal: $got"

# Each answer comes out while the input is still open.
coproc CALC { "$calc" --from-total; }
# Bash unsets CALC_PID once the coprocess has ended, which may come before
# the wait below.
streaming_pid=$CALC_PID
echo "108.25 8.25" >&"${CALC[1]}"
answer=
for _ in 1 2 3; do
  IFS= read -r -t 10 line <&"${CALC[0]}" && answer+="$line;"
done
[[ $answer == "Amount  100.00;Tax     \$8.25;Total   \$108.25;" ]] || fail "no streamed answer: $answer"
input=${CALC[1]}
exec {input}>&-
wait "$streaming_pid" || fail "streaming run ended with $?"

# A long stream keeps one answer a line.
seq 1 50000 | sed 's/$/ 8.25/' | "$calc" --json >"$work/many" || fail "long stream failed"
[[ $(wc -l <"$work/many") == 50000 ]] || fail "long stream: $(wc -l <"$work/many") answers"
[[ $(tail -n 1 "$work/many") == '{"amount":"50000","rate":"8.25","tax":"$4,125.00","tax_value":"4125.00","total":"$54,125.00","total_value":"54125.00"}' ]] ||
  fail "long stream: last answer $(tail -n 1 "$work/many")"

# Taxes in layers: each on its own line, the total the amount plus them;
# one layer is the calculator's answer; going back, the smallest amount or
# the two around the total.
input=
expect 0 $'GST 5 %      $5.00\nQST 9.975 %  $9.98\nTax          $14.98\nTotal        $114.98' '' \
  -- --taxes '5 GST; 9.975 QST' 100
expect 0 '{"amount":"-10","taxes":[{"name":"GST","rate":"5","tax":"($0.50)","tax_value":"-0.50"},{"name":"PST","rate":"10","tax":"($1.05)","tax_value":"-1.05"}],"tax":"($1.55)","tax_value":"-1.55","total":"($11.55)","total_value":"-11.55"}' '' \
  -- --json --taxes '5 GST; 10 PST on total' -- -10
expect 0 $'8.25 %  $1.65\nTax     $1.65\nTotal   $21.64' '' -- --taxes=8.25 19.99
# A right-to-left override a name leaves open ends with the name, before
# the tax it would turn around.
expect 0 $'A\xe2\x80\xaeB\xe2\x80\xac 5 %  $5.00\nTax     $5.00\nTotal   $105.00' '' -- --taxes $'5 A\xe2\x80\xaeB' 100
# Values line up in a terminal whatever the names' script: a wide
# character takes two columns.
expect 0 $'\xe6\xb6\x88\xe8\xb2\xbb\xe7\xa8\x8e 8 %  $8.00\nGST 2 %     $2.00\nTax         $10.00\nTotal       $110.00' '' \
  -- --taxes $'8 \xe6\xb6\x88\xe8\xb2\xbb\xe7\xa8\x8e; 2 GST' 100
expect 0 $'Amount             99.60\nGST 5 %            $4.98\nPST 10 % on total  $10.46\nTax                $15.44\nTotal              $115.04' '' \
  -- --from-total --taxes '5 GST; 10 PST on total' 115.04
expect 1 '{"error":"No amount gives the total $115.05","total":"115.05","taxes":"5 GST; 10 PST on total","below":{"amount":"99.60","amount_value":"99.60","total":"$115.04","total_value":"115.04"},"above":{"amount":"99.61","amount_value":"99.61","total":"$115.06","total_value":"115.06"}}' '' \
  -- --from-total --json --taxes '5 GST; 10 PST on total' 115.05
input='100\n\nabc\n1 2\n'
expect 1 $'{"amount":"100","taxes":[{"name":"","rate":"8.25","tax":"$8.25","tax_value":"8.25"}],"tax":"$8.25","tax_value":"8.25","total":"$108.25","total_value":"108.25"}
{"error":"\'abc\' is not a valid floating point value","line":3,"amount":"abc","taxes":"8.25"}
{"error":"expected an amount","line":4}' '' -- --json --taxes 8.25
input=
expect 2 '' "quillo-calc: taxes 'GST 5' are no rates and names, like '5 GST; 9.975 QST'"$'\n'"$hint" \
  -- --taxes 'GST 5' 100
expect 2 '' "quillo-calc: option needs a value '--taxes'"$'\n'"$hint" -- --taxes
# CSV: a pair of columns for each layer (layered_csv_test.py reads more).
expect 0 $'amount,GST 5 %,GST 5 %_value,tax,tax_value,total,total_value,from_total\r\n100,$5.00,5.00,$5.00,5.00,$105.00,105.00,no\r' '' \
  -- --csv --taxes '5 GST' 100
expect 1 $'amount,5 %,5 %_value,tax,tax_value,total,total_value,from_total\r' \
  'quillo-calc: No amount gives the total $1.06; 1.00 gives $1.05; 1.01 gives $1.07' \
  -- --from-total --taxes 5 --csv 1.06
expect 2 '' "quillo-calc: expected AMOUNT with taxes in layers, or none to read standard input"$'\n'"$hint" \
  -- --taxes 5 100 8.25
expect 2 '' "quillo-calc: --taxes and --rate-book name two kinds of taxes: give one"$'\n'"$hint" \
  -- --taxes 5 --rate-book Texas 100
# --rate-book takes an entry of the profile, its name in any ASCII case.
mkdir -p "$work/book/quillo"
printf '[Rates]\nTexas=8.25\nQuebec = 5 GST; 9.975 QST\nBroken=five\n' >"$work/book/quillo/QUILLO.INI"
export XDG_CONFIG_HOME="$work/book"
expect 0 $'GST 5 %      $5.00\nQST 9.975 %  $9.98\nTax          $14.98\nTotal        $114.98' '' \
  -- --rate-book quebec 100
expect 2 '' "quillo-calc: the rate-book entry 'Broken' cannot be read"$'\n'"$hint" -- --rate-book Broken 1
expect 2 '' "quillo-calc: no rate-book entry 'Ohio' in $work/book/quillo/QUILLO.INI"$'\n'"$hint" \
  -- --rate-book Ohio 1
# A profile that is there but cannot be read is named as such.
mkdir -p "$work/folder/quillo/QUILLO.INI" "$work/large/quillo"
{ printf '[Rates]\nTexas=8.25\n'; head -c 1100000 /dev/zero | tr '\0' ';'; } >"$work/large/quillo/QUILLO.INI"
for config in folder large; do
  XDG_CONFIG_HOME="$work/$config" expect 2 '' \
    "quillo-calc: the profile $work/$config/quillo/QUILLO.INI cannot be read"$'\n'"$hint" -- --rate-book Texas 1
done
unset XDG_CONFIG_HOME

# The settings chain: QUILLO_INTL, else intl.ini under the configuration
# folder, else the locale and the defaults.
mkdir -p "$work/config/quillo"
printf '[intl]\nsCurrency=EUR\niCurrency=2\nsDecimal=,\n' >"$work/config/quillo/intl.ini"
got=$(env -u QUILLO_INTL XDG_CONFIG_HOME="$work/config" "$calc" 100 8,25)
[[ $got == $'Tax     EUR 8,25\nTotal   EUR 108,25' ]] || fail "intl.ini under XDG_CONFIG_HOME: $got"
got=$(env -u QUILLO_INTL -u XDG_CONFIG_HOME HOME="$work/home" "$calc" 100 8.25)
[[ $got == $'Tax     8.25\nTotal   108.25' ]] || fail "defaults: $got"
mkdir -p "$work/home/.config" && mv "$work/config/quillo" "$work/home/.config/"
got=$(env -u QUILLO_INTL XDG_CONFIG_HOME=relative HOME="$work/home" "$calc" 100 8,25)
[[ $got == $'Tax     EUR 8,25\nTotal   EUR 108,25' ]] || fail "intl.ini under HOME: $got"
got=$(XDG_CONFIG_HOME="$work/home/.config" "$calc" 100 8.25)
[[ $got == $'Tax     $8.25\nTotal   $108.25' ]] || fail "QUILLO_INTL first: $got"

# Text comes in the locale's codeset, JSON in UTF-8.
localedef -c -i de_DE -f ISO-8859-15 "$work/de_DE.ISO-8859-15" >/dev/null 2>&1
printf '[intl]\nsCurrency=\xe2\x82\xac\niCurrency=3\nsDecimal=,\n' >"$work/euro.ini"
in_latin9() { LOCPATH=$work LC_ALL=de_DE.ISO-8859-15 QUILLO_INTL=$work/euro.ini "$calc" "$@"; }
[[ $(in_latin9 100 19) == $'Tax     19,00 \xa4\nTotal   119,00 \xa4' ]] ||
  fail "ISO-8859-15 text: $(in_latin9 100 19 | od -c)"
[[ $(in_latin9 --json 100 19) == *'"tax":"19,00 '$'\xe2\x82\xac''"'* ]] ||
  fail "ISO-8859-15 JSON: $(in_latin9 --json 100 19)"

# Without a usable HOME the home folder is the password database's, as for
# the window: never "/.config" nor a folder relative to the current one. A
# private mount namespace puts the test's home over that folder (root only).
pwhome=$(getent passwd "$(id -u)" | cut -d: -f6)
calc_path=$(realpath "$calc")
printf '[intl]\nsCurrency=REL\n' >"$work/planted.ini"
mkdir -p "$work/cwd/rel/.config/quillo" && cp "$work/planted.ini" "$work/cwd/rel/.config/quillo/intl.ini"
in_database_home() {
  # shellcheck disable=SC2016 # the inner shell expands them
  (cd "$work/cwd" && unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$work/home" "$pwhome" \
    env -u QUILLO_INTL -u XDG_CONFIG_HOME "$@" 2>/dev/null)
}
if ((EUID == 0)) && [[ -d $pwhome ]] && in_database_home true; then
  for home in unset empty rel; do
    case $home in
      unset) got=$(in_database_home -u HOME "$calc_path" 100 8,25) ;;
      empty) got=$(in_database_home HOME= "$calc_path" 100 8,25) ;;
      *) got=$(in_database_home HOME="$home" "$calc_path" 100 8,25) ;;
    esac
    [[ $got == $'Tax     EUR 8,25\nTotal   EUR 108,25' ]] || fail "HOME $home: $got"
  done
else
  echo "SKIP: HOME unset or relative needs root and a mount namespace"
fi

((failures == 0)) && echo "quillo-calc OK"
exit $((failures > 0))
