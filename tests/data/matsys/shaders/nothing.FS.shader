# Neither code nor files.
OTHER == 1
