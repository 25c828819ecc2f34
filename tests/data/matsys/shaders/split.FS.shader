# The inline code goes first, so the files may use what it declares.
split.FS_CODE == uniform vec4 glow;
split.FS_FILES == empty.txt, glow.main.txt
CODE == this is never compiled
