FILES == glow.main.txt, no-such-file.txt
