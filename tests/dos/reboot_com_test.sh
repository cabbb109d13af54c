#!/usr/bin/env bash
# reboot_com_test.sh FILE: FILE holds exactly the 16 bytes of the restart
# program that tools/CMakeLists.txt describes (mov ah,0Dh; int 21h - DOS
# writes its buffers first -; mov al,0FEh; out 64h,al; mov ax,0FFFFh;
# push ax; xor ax,ax; push ax; retf).
set -uo pipefail
expected="b4 0d cd 21 b0 fe e6 64 b8 ff ff 50 31 c0 50 cb"
got=$(od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
echo "reboot.com: $got"
[ "$got" = "$expected" ] || { echo "expected:   $expected"; exit 1; }
