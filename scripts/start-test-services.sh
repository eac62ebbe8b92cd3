#!/usr/bin/env bash
# Starts the PostgreSQL 15 server the database tests use: a cluster of its own on the
# loopback address, C collation, port 55432, with the login role "plandora" (password
# "plandora", may create databases). Safe to run again: an existing cluster is reused and
# a running one is left alone. The tests read the same well-known settings (they can be
# overridden with PLANDORA_PG_HOST, PLANDORA_PG_PORT, PLANDORA_PG_USER, PLANDORA_PG_PASSWORD).
set -euo pipefail
cd "$(dirname "$0")/.."

PORT="${PLANDORA_PG_PORT:-55432}"
ROLE="${PLANDORA_PG_USER:-plandora}"
PASSWORD="${PLANDORA_PG_PASSWORD:-plandora}"
VERSION=15
CLUSTER=plandora_test
BIN="/usr/lib/postgresql/${VERSION}/bin"

if [ ! -x "${BIN}/postgres" ]; then
  echo "PostgreSQL ${VERSION} is not installed (run scripts/install-deps.sh)." >&2
  exit 1
fi

run_psql() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "${BIN}/psql" -h 127.0.0.1 -p "${PORT}" -d postgres -v ON_ERROR_STOP=1 -qAt "$@"
  else
    "${BIN}/psql" -h "${PGSOCKDIR}" -p "${PORT}" -d postgres -v ON_ERROR_STOP=1 -qAt "$@"
  fi
}

if [ "$(id -u)" -eq 0 ]; then
  # Root: a Debian cluster owned by the postgres user, managed with pg_ctlcluster.
  if ! pg_lsclusters -h | awk '{print $1" "$2}' | grep -qx "${VERSION} ${CLUSTER}"; then
    pg_createcluster "${VERSION}" "${CLUSTER}" -p "${PORT}" --locale C --encoding UTF8 >/dev/null
    # Test server: loopback only, and no waiting for the disk.
    cat > "/etc/postgresql/${VERSION}/${CLUSTER}/conf.d/plandora-test.conf" <<CONF
listen_addresses = '127.0.0.1'
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 200
CONF
    # The cluster's superuser logs in over loopback without a password.
    hba="/etc/postgresql/${VERSION}/${CLUSTER}/pg_hba.conf"
    sed -i '1i host all postgres 127.0.0.1/32 trust' "${hba}"
  fi
  if ! pg_lsclusters -h | awk -v v="${VERSION}" -v c="${CLUSTER}" '$1==v && $2==c {print $4}' | grep -q online; then
    pg_ctlcluster "${VERSION}" "${CLUSTER}" start
  fi
else
  # Without root: a private cluster under var/.
  DATA="${PWD}/var/pgdata"
  PGSOCKDIR="${PWD}/var/pgsocket"
  mkdir -p "${PGSOCKDIR}"
  if [ ! -f "${DATA}/PG_VERSION" ]; then
    "${BIN}/initdb" -D "${DATA}" --locale=C --encoding=UTF8 --auth-local=trust --auth-host=scram-sha-256 >/dev/null
  fi
  if ! "${BIN}/pg_ctl" -D "${DATA}" status >/dev/null 2>&1; then
    "${BIN}/pg_ctl" -D "${DATA}" -l "${PWD}/var/pgdata.log" -w start \
      -o "-p ${PORT} -k ${PGSOCKDIR} -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" >/dev/null
  fi
fi

# Wait until the server answers.
for _ in $(seq 1 30); do
  if run_psql -c "SELECT 1" >/dev/null 2>&1; then break; fi
  sleep 1
done

run_psql <<SQL
DO \$\$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '${ROLE}') THEN
    CREATE ROLE ${ROLE} LOGIN CREATEDB PASSWORD '${PASSWORD}';
  ELSE
    ALTER ROLE ${ROLE} LOGIN CREATEDB PASSWORD '${PASSWORD}';
  END IF;
END
\$\$;
SQL

echo "PostgreSQL ${VERSION} test server: 127.0.0.1:${PORT}, role ${ROLE}."
