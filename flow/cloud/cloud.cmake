# The cloud client talks HTTPS through Debian's libcurl (libcurl4-openssl-dev).
find_package(CURL REQUIRED)
