REPLACED == from the mod file
MOD_ONLY == yes
