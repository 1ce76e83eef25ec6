#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Slurm array of docs/many-machines.md on a real Slurm: Debian's slurm-wlm
# set up as one node on 127.0.0.1 (munge, slurmctld, slurmd, started here and
# stopped at the end), an array of four tasks each making three videos into one
# folder, then a check that every video is whole and byte for byte what the same
# seeds give in one process. Needs root (it runs the daemons); not part of the
# test command.
#   bench/slurm.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_build tarnquill-batch tarnquill-samples
if [ "$(id -u)" -ne 0 ]; then echo "slurm.sh: run it as root (it starts Slurm's daemons)" >&2; exit 2; fi
for p in slurm-wlm munge; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends slurm-wlm munge >&2
done

root=$(realpath "$work")/slurm
rm -rf "$root"
mkdir -p "$root"/{etc,spool/ctld,spool/d,log,run,videos,single}
build-bench/tarnquill-samples "$root/media" >/dev/null
batch=$(realpath build-bench/tarnquill-batch)
cpus=$(nproc)
memory=$(($(awk '/MemTotal/ {print $2}' /proc/meminfo) / 1024 / 2))

# One node, this machine, on 127.0.0.1; no accounting, no cgroups of Slurm's own.
cat > "$root/etc/slurm.conf" <<CONF
ClusterName=tarnquill
SlurmctldHost=localhost(127.0.0.1)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
StateSaveLocation=$root/spool/ctld
SlurmdSpoolDir=$root/spool/d
SlurmctldPidFile=$root/run/slurmctld.pid
SlurmdPidFile=$root/run/slurmd.pid
SlurmctldLogFile=$root/log/slurmctld.log
SlurmdLogFile=$root/log/slurmd.log
SlurmctldPort=16817
SlurmdPort=16818
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core_Memory
ReturnToService=2
MpiDefault=none
NodeName=localhost NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=main Nodes=localhost Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$root/etc/slurm.conf"

# munge: a key of its own, its socket in our folder.
mkdir -p /etc/munge /run/munge /var/lib/munge /var/log/munge
[ -s /etc/munge/munge.key ] || dd if=/dev/urandom of=/etc/munge/munge.key bs=1024 count=1 status=none
chown -R munge:munge /etc/munge /run/munge /var/lib/munge /var/log/munge 2>/dev/null || true
chmod 0400 /etc/munge/munge.key
stop() {
  [ -f "$root/run/slurmd.pid" ] && kill "$(cat "$root/run/slurmd.pid")" 2>/dev/null || true
  [ -f "$root/run/slurmctld.pid" ] && kill "$(cat "$root/run/slurmctld.pid")" 2>/dev/null || true
  [ -n "${munge_pid:-}" ] && kill "$munge_pid" 2>/dev/null || true
}
trap stop EXIT
runuser -u munge -- munged --foreground >"$root/log/munged.log" 2>&1 &
munge_pid=$!
sleep 1
slurmctld -f "$SLURM_CONF"
slurmd -f "$SLURM_CONF"
for _ in $(seq 60); do
  sinfo -h -o '%T' 2>/dev/null | grep -q -E 'idle|mixed' && break
  sleep 1
done
sinfo

# The array of docs/many-machines.md, three videos a task.
cat > "$root/videos.sbatch" <<SBATCH
#!/bin/bash
#SBATCH --job-name=tarnquill
#SBATCH --array=0-3
#SBATCH --cpus-per-task=1
#SBATCH --mem=1G
#SBATCH --output=$root/log/task-%a.log
per_task=3
task=\${SLURM_ARRAY_TASK_ID}
exec "$batch" --seed \$((1000 + task)) --first-index \$((task * per_task)) \\
    --output "$root/videos" "$root/media/images" "$root/media/audio" "\$per_task"
SBATCH
job=$(sbatch --parsable "$root/videos.sbatch")
echo "slurm.sh: array job $job submitted" >&2
for _ in $(seq 600); do
  [ -z "$(squeue -h -j "$job" 2>/dev/null)" ] && break
  sleep 1
done
sacct -j "$job" >/dev/null 2>&1 || true
for task in 0 1 2 3; do cat "$root/log/task-$task.log"; done

# The same seeds in one process, task by task, into a folder of its own.
for task in 0 1 2 3; do
  "$batch" --seed $((1000 + task)) --first-index $((task * 3)) --output "$root/single" \
    "$root/media/images" "$root/media/audio" 3 >/dev/null 2>&1
done
failed=0
for i in $(seq 0 11); do
  name=created_video_$i.mp4
  if [ ! -f "$root/videos/$name" ]; then echo "missing: $name"; failed=1; continue; fi
  if ! cmp -s "$root/videos/$name" "$root/single/$name"; then echo "differs: $name"; failed=1; fi
  if ! ffmpeg -v error -xerror -err_detect explode -i "$root/videos/$name" -f null - 2>/dev/null; then
    echo "broken: $name"; failed=1
  fi
done
left=$(find "$root/videos" -name '.created_video_*' | wc -l)
[ "$left" -eq 0 ] || { echo "temporary files left: $left"; failed=1; }
if [ "$failed" -eq 0 ]; then
  echo "slurm.sh: 12 videos from 4 array tasks, each whole and identical to one process's"
  (cd "$root/videos" && md5sum created_video_*.mp4)
fi
exit "$failed"
