#!/usr/bin/env bash
# The remote's rules from outside, on 127.0.0.1 only: a foreign Host or
# Origin is refused; oversized headers, a 33rd connection and a client that
# trickles its headers are turned away while a playback scrolls on; a device
# that runs the text backward over the live socket and then dies or goes
# silent pauses the prompter; a command while the About box is open answers
# 409 and does nothing; no key and a wrong key answer 401, and five wrong keys
# shut the address out with 429 (last, since that lasts a minute).
source "$(dirname "$0")/lib.sh"

PY=/usr/bin/python3
CLIENTS="$(dirname "$0")/remote_clients.py"
setup_remote
auth=(-H "Authorization: Bearer $KEY")
code_of() { curl -s -o /dev/null -w '%{http_code}' -m 10 "$@"; }
state() { curl -s -m 10 "${auth[@]}" "$URL/api/state"; }
field() { jq -r ".$1"; }
post() { curl -s -m 10 "${auth[@]}" -X POST "$URL/api/$1"; }

start_app "$LONG_SCRIPT"
focus_main
wait_panel3 "Single Monitor, Remote :$PORT"

# DNS rebinding: the right key under another site's name does nothing.
code=$(code_of "${auth[@]}" -H 'Host: evil.example' "$URL/api/state")
[ "$code" = 403 ] || fail "Host evil.example answered $code"
code=$(code_of "${auth[@]}" -H 'Host: evil.example' -X POST "$URL/api/play")
[ "$code" = 403 ] || fail "a play with Host evil.example answered $code"
[ "$(state | field playing)" = false ] || fail "a play with a foreign Host played"
[ "$(code_of "${auth[@]}" -H "Host: localhost:$PORT" "$URL/api/state")" = 200 ] ||
    fail "Host localhost refused"

# A page served from another local port is another site.
OTHER=$((PORT == 29999 ? PORT - 1 : PORT + 1))
code=$(code_of "${auth[@]}" -H "Origin: http://127.0.0.1:$OTHER" -X POST "$URL/api/play")
[ "$code" = 403 ] || fail "a play from origin :$OTHER answered $code"
code=$(code_of "${auth[@]}" -H "Origin: http://127.0.0.1:$OTHER" -H 'Connection: Upgrade' \
    -H 'Upgrade: websocket' -H 'Sec-WebSocket-Version: 13' \
    -H 'Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==' "$URL/api/live")
[ "$code" = 403 ] || fail "a live socket from origin :$OTHER answered $code"
[ "$(state | field playing)" = false ] || fail "a play from another origin played"

answer=$(post play)
[ "$(field playing <<<"$answer")" = true ] || fail "Play answered $answer"
post delay/5 >/dev/null

# The scroll goes on through what the limits turn away.
scrolls_on() {
    local before after
    before=$(state | field rows)
    screenshot >"$E2E_TMP/s1.png"
    sleep 0.5
    screenshot >"$E2E_TMP/s2.png"
    after=$(state | field rows)
    [ "$after" -gt "$before" ] || fail "after $1 the text stopped ($before -> $after rows)"
    [ "$(compare -metric AE "$E2E_TMP/s1.png" "$E2E_TMP/s2.png" null: 2>&1 | cut -d' ' -f1)" != 0 ] ||
        fail "after $1 the screen stood still"
    [ "$(status_panel 3)" = "Single Monitor, Remote :$PORT" ] || fail "after $1 panel 3 changed"
}

big=$(head -c 9000 /dev/zero | tr '\0' a)
code=$(code_of "${auth[@]}" -H "X-Padding: $big" "$URL/api/state" || true)
[ "$code" = 431 ] || [ "$code" = 000 ] || fail "9000 bytes of headers answered $code"
scrolls_on "oversized headers"

"$PY" "$CLIENTS" flood "$PORT" || fail "33 connections"
scrolls_on "33 connections"

"$PY" "$CLIENTS" slow "$PORT" || fail "a slow client"
scrolls_on "a slow client"

# A phone that ran the text backward and died, then one that went silent.
for how in back-drop back-quiet; do
    "$PY" "$CLIENTS" "$how" "$PORT" "$KEY" || fail "$how"
    paused=""
    for _ in $(seq 1 30); do
        paused=$(state | field paused)
        [ "$paused" = true ] && break
        sleep 0.1
    done
    [ "$paused" = true ] || fail "$how left the text running: $(state)"
    rows=$(state | field rows)
    sleep 0.5
    [ "$(state | field rows)" = "$rows" ] || fail "$how: paused, yet the text moved"
    answer=$(post resume)
    [ "$(field paused <<<"$answer")" = false ] || fail "Resume after $how answered $answer"
done

answer=$(post stop)
[ "$(field playing <<<"$answer")" = false ] || fail "Stop answered $answer"
wait_window '^Cuecraft 1\.3\.2\.44$' 10 >/dev/null || fail "the editor did not come back"

# A dialog of the program is open: refused with 409, nothing plays.
send_keys alt+h Down Return
wait_window '^About Cuecraft$' 10 >/dev/null || fail "Help > About showed no About box"
code=$(curl -s -o "$E2E_TMP/busy.json" -w '%{http_code}' -m 10 "${auth[@]}" -X POST "$URL/api/play")
[ "$code" = 409 ] || fail "a play while About is open answered $code"
[ "$(field result <"$E2E_TMP/busy.json")" = busy ] || fail "409 said $(cat "$E2E_TMP/busy.json")"
[ "$(state | field playing)" = false ] || fail "a play while About was open played"
send_keys Escape
wait_gone '^About Cuecraft$' 10 || fail "Esc did not close the About box"

# The key: none, right, wrong; five wrong ones shut 127.0.0.1 out.
[ "$(code_of -X POST "$URL/api/play")" = 401 ] || fail "a play without a key was not refused"
[ "$(code_of "$URL/api/state?key=$KEY")" = 200 ] || fail "the key in the address refused"
[ "$(code_of -b "cuecraft_key=$KEY" "$URL/api/state")" = 200 ] || fail "the key cookie refused"
wrong() { code_of -H 'Authorization: Bearer 0123456789abcdef0123456789abcdef' -X POST "$URL/api/play"; }
for i in 1 2 3 4; do
    [ "$(wrong)" = 401 ] || fail "wrong key $i was not refused"
done
[ "$(state | field playing)" = false ] || fail "a wrong key played"
[ "$(wrong)" = 401 ] || fail "wrong key 5 was not refused"
[ "$(code_of "${auth[@]}" "$URL/api/state")" = 429 ] || fail "after five wrong keys not shut out"
[ "$(code_of "${auth[@]}" -X POST "$URL/api/play")" = 429 ] || fail "a play after five wrong keys"
# Only that address: ::1 is another.
[ "$(code_of -g "${auth[@]}" "http://[::1]:$PORT/api/state")" = 200 ] || fail "::1 shut out too"
quit_app
echo "PASS"
