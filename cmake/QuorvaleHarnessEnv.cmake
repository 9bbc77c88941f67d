# What the e2e harness and the benches that drive the window must know of the build, as one list
# of NAME=value entries for their environment.
set(QUORVALE_HARNESS_ENV
    "QUORVALE_IDENTIFIER=${QUORVALE_IDENTIFIER}"
    "QUORVALE_PRODUCT_NAME=${QUORVALE_PRODUCT_NAME}"
    "QUORVALE_TOOLS_PASSWORD_FILE=${QUORVALE_TOOLS_PASSWORD_FILE}")
