# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DIN=... -DOUT=... -DPROJECT_VERSION=... -P configure_page.cmake:
# a translated manual page with its version filled in.
configure_file(${IN} ${OUT} @ONLY)
