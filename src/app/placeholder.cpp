namespace kvt {}
