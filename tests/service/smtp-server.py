"""A mail server on a free loopback port, or on the one given, for the user "school" with the password in PHONICS_SMTP_PASSWORD.

It prints its port, and then one line for each mail: the recipients and the text, as JSON.
"""

import asyncio
import email.policy
import json
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Printer:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.strict)
        print(json.dumps({"to": " ".join(envelope.rcpt_tos), "text": message.get_content()}), flush=True)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, given):
    expected = (b"school", os.environb[b"PHONICS_SMTP_PASSWORD"])
    return AuthResult(success=(given.login, given.password) == expected, handled=False)


def connection():
    return SMTP(Printer(), hostname="localhost", authenticator=authenticate, auth_required=True, auth_require_tls=False)


async def main():
    server = await asyncio.get_running_loop().create_server(connection, "127.0.0.1", int(sys.argv[1]) if len(sys.argv) > 1 else 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(main())
