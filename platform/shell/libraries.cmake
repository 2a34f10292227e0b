# The mail program hand-off checks its address with the SMTP sender's rule.
target_link_libraries(jux_platform_shell PUBLIC jux_platform_net)
