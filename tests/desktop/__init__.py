"""Every desktop session the tests run in, built of pieces (piece.Piece) that a session
(piece.Session) starts in order and stops in reverse, in a private runtime folder of its own:

- deadline: the one deadline, wait_for, NotYet, run;
- runtime: the private runtime folder;
- piece: Piece and Session;
- x_server: Xvfb; window_manager: openbox, KWin and mutter; buses: the session and accessibility
  buses;
- speech: speech-dispatcher and Orca; compositor: weston and sway; wine: Wine prefixes and
  their wineserver;
- suite: a suite's arguments and its run in a session;
- __main__: the command line, `python3 -m desktop run --bus --x --a11y-bus --wm --wine PREFIX -- COMMAND...`;
- tests/: the package's own suites.

The package knows nothing of the programs run in its sessions: what the suites drive and read of
them lies beside the suites.
"""
