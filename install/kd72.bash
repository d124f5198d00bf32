# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for kd72: the verbs, each verb's options (those not given
# yet), the ports --port takes, and the files each verb and option reads or
# writes. Installed as completions/kd72; scripts/check-completion.sh tests it.

# COM1 to COM4, the built-in simulated radio, and the serial devices plugged
# in; a word with a slash in it is a path of any kind.
_kd72_ports()
{
    local cur=$1
    if [[ $cur == */* ]]; then
        _filedir
        return
    fi
    local devices=() device
    for device in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do
        [[ -e $device ]] && devices+=("$device")
    done
    COMPREPLY=($(compgen -W "COM1 COM2 COM3 COM4 sim ${devices[*]}" -- "$cur"))
}

_kd72()
{
    local cur prev words cword
    _init_completion || return

    local verb=
    ((cword > 1)) && verb=${words[1]}

    case $prev in
        --port)
            _kd72_ports "$cur"
            return ;;
        --lang)
            COMPREPLY=($(compgen -W '0 1 2 3' -- "$cur"))
            return ;;
        --password)
            return ;;
        --image)
            _filedir
            return ;;
        --to-text)
            _filedir dll
            return ;;
        --screenshots)
            _filedir -d
            return ;;
        -o)
            case $verb in
                export) _filedir csv ;;
                *) _filedir r40 ;;
            esac
            return ;;
    esac

    # The words after the verb; the window's options have no verb before them.
    local options= input= first=2
    case $verb in
        read) options='--port --single-head --fast --lang -o' ;;
        write) options='--port --single-head --fast --password --verify --strict' input=r40 ;;
        sim) options='--single-head --image --pace' ;;
        export) options='-o' input=r40 ;;
        import) options='-o --lang --skip-bad --renumber --replace' input=csv ;;
        pack) options='--to-text' ;;
        ports | help) options= ;;
        *)
            if ((cword == 1)); then
                COMPREPLY=($(compgen -W 'read write sim export import pack ports help
                                         --simulated-radio --help --version' -- "$cur"))
                return
            fi
            options='--simulated-radio' first=1 ;;
    esac

    # An option given twice is an error, so only those not on the line yet;
    # the verb's input file likewise once.
    local word i remaining=() given_input=
    for word in $options; do
        [[ " ${words[*]:first:cword-first} " == *" $word "* ]] || remaining+=("$word")
    done
    if [[ -n $input ]]; then
        for ((i = 2; i < cword; i++)); do
            word=${words[i]}
            if [[ $word == --port || $word == --password || $word == --lang || $word == -o ]]; then
                ((i++))
            elif [[ $word != -* || $word == - ]]; then
                given_input=1
            fi
        done
    fi

    if [[ $cur == -* || ( -z $input || -n $given_input ) ]]; then
        [[ $cur == - && -n $input && -z $given_input ]] && remaining+=(-)
        COMPREPLY+=($(compgen -W "${remaining[*]}" -- "$cur"))
        return
    fi
    _filedir "$input"
}
complete -F _kd72 kd72
