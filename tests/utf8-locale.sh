# Sourced by the test scripts: a path with an umlaut reaches the tools whole (Wine reads paths,
# and CPack's archiver writes them, in the locale's character set) only in a UTF-8 locale.
[ "$(locale charmap)" = UTF-8 ] || export LC_ALL=C.UTF-8
