# Independent implementations that the tests check us against: the official Model Context
# Protocol client and the reference Fluent parser.

if [ ! -d "$deps/node" ]; then
    decir "fetching the test clients"
    empezar
    npm install --silent --ignore-scripts --prefix salida \
        @modelcontextprotocol/sdk@1.32.3 @fluent/syntax@0.19.0
    terminar node
fi
