#!/usr/bin/env python3
"""Writes the Debian changelog from NEWS.md, every entry, newest first.

Usage: news_to_changelog.py NEWS.md CHANGELOG PACKAGE VERSION MAINTAINER
The newest entry must be VERSION, so that the package never ships another's notes."""
import datetime
import email.utils
import re
import sys


def entries(text):
    """(version, date, items) of each entry, in the file's order."""
    found = []
    for line in text.splitlines():
        heading = re.fullmatch(r"## (\S+) \((\d{4})-(\d{2})-(\d{2})\)", line)
        if heading:
            version, *date = heading.groups()
            found.append((version, datetime.datetime(*map(int, date), 12, tzinfo=datetime.timezone.utc), []))
        elif found and line.startswith("- "):
            found[-1][2].append(line[2:])
        elif found and found[-1][2] and line.startswith("  "):
            found[-1][2][-1] += " " + line.strip()
    return found


def main():
    news, changelog, package, version, maintainer = sys.argv[1:]
    with open(news, encoding="utf-8") as source:
        found = entries(source.read())
    if not found or found[0][0] != version:
        sys.exit("%s: the newest entry must be version %s" % (news, version))
    with open(changelog, "w", encoding="utf-8") as target:
        for number, (entry_version, date, items) in enumerate(found):
            if number:
                target.write("\n")
            target.write("%s (%s) unstable; urgency=medium\n\n" % (package, entry_version))
            target.writelines("  * %s\n" % item for item in items)
            target.write("\n -- %s  %s\n" % (maintainer, email.utils.format_datetime(date)))


if __name__ == "__main__":
    main()
