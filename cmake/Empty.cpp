// Stands in for a folder whose code is all in headers so far.
