SECOND_MOD == deeper
