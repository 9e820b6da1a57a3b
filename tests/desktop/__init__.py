"""Every desktop session the tests run in, built of pieces (piece.Piece) that a session
(piece.Session) starts in order and stops in reverse, in a private runtime folder of its own:

- deadline: the one deadline, wait_for, NotYet, run;
- runtime: the private runtime folder;
- piece: Piece and Session;
- x_server: Xvfb; window_manager: openbox, KWin and mutter; buses: the session and accessibility
  buses;
- screen_reader: speech-dispatcher and Orca; wayland: weston and sway; wine: Wine prefixes and
  their wineserver;
- xdesktop, accessible, wayland_program, windows, scenarios: what the suites read of a session;
- suite: a suite's arguments and its run in a session;
- __main__: the command line, `python3 -m desktop run --bus --x --a11y-bus --wm --wine PREFIX -- COMMAND...`.
"""
