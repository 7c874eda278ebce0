int kvt_host_tests_placeholder = 0;
