// The default word lists of the PHP colouring, written to the word-list file when it is missing.
#include "viewer/colorizer.h"

namespace kvt {

const char* const kDefaultKeywords =
    "and,as,break,case,class,continue,declare,default,define,die,do,enddeclare,endforeach,"
    "endswitch,else,elseif,exit,extends,for,foreach,function,global,if,include,include_once,"
    "new,or,parent,return,require,require_once,static,switch,use,var,virtual,while,xor";

const char* const kDefaultFunctions =
    "abs,acos,addslashes,array,array_merge,array_push,array_walk,arsort,asin,asort,atan,"
    "base64_decode,base64_encode,basename,bcadd,bccomp,bcdiv,bcmod,bcmul,bcpow,bcsqrt,bcsub,"
    "bindec,ceil,chdir,checkdate,checkdnsrr,chgrp,chmod,chop,chown,chr,closedir,closelog,copy,"
    "cos,count,crypt,current,date,dblist,debugger_off,debugger_on,decbin,dechex,decoct,"
    "decrypt,defined,dir,dirname,doubleval,each,echo,empty,encrypt,end,ereg,ereg_replace,"
    "eregi,eregi_replace,error_log,error_reporting,escapeshellcmd,eval,exec,exp,explode,"
    "fclose,feof,fgetc,fgets,fgetss,file,file_exists,fileatime,filectime,filegroup,fileinode,"
    "filemtime,fileowner,fileperms,filesize,filetype,floor,flush,fopen,fpassthru,fputs,fread,"
    "fseek,fsockopen,ftell,function_exists,get_browser,get_cfg_var,get_class,get_current_user,"
    "get_meta_tags,getallheaders,getdate,getenv,gethostbyaddr,gethostbyname,getlastmod,"
    "getmxrr,getmyinode,getmypid,getmyuid,getrandmax,gettype,gmdate,gmmktime,gzclose,gzeof,"
    "gzfile,gzgetc,gzgets,gzgetss,gzopen,gzpassthru,gzputs,gzrewind,gzseek,gztell,header,"
    "hebrev,hexdec,htmlentities,htmlspecialchars,ignore_user_abort,implode,in_array,int,"
    "intval,is_a,is_array,is_dir,is_double,is_executable,is_file,is_float,is_integer,is_link,"
    "is_long,is_object,is_readable,is_real,is_string,is_subclass_of,is_type,is_writeable,"
    "isset,join,key,ksort,leak,link,linkinfo,list,log,ltrim,mail,max,md5,microtime,min,mkdir,"
    "mktime,mysql_affected_rows,mysql_close,mysql_connect,mysql_create_db,mysql_data_seek,"
    "mysql_db_query,mysql_drop_db,mysql_errno,mysql_error,mysql_fetch_array,mysql_fetch_field,"
    "mysql_fetch_lengths,mysql_fetch_object,mysql_fetch_row,mysql_field_flags,mysql_field_len,"
    "mysql_field_name,mysql_field_seek,mysql_field_table,mysql_field_type,mysql_free_result,"
    "mysql_insert_id,mysql_list_dbs,mysql_list_fields,mysql_list_tables,mysql_num_fields,"
    "mysql_num_rows,mysql_pconnect,mysql_query,mysql_result,mysql_select_db,newline_to_br,"
    "next,number_format,nl2br,ob_end_clean,ob_get_contents,ob_implicit_flush,ob_start,ocdec,"
    "opendir,openlog,ord,pack,parse_str,parse_url,passthru,pclose,phpinfo,phpversion,pi,popen,"
    "pos,pow,prev,print,printf,putenv,quotemeta,rand,rawurldecode,rawurlencode,readdir,"
    "readfile,readgzfile,readlink,rename,reset,rewind,rewinddir,round,rmdir,rsort,"
    "session_register,set_magic_quotes_runtime,set_socket_blocking,set_socket_timeout,"
    "setcookie,settype,show_source,sine,sizeof,soundex,sort,split,sprintf,sql_regcase,sqrt,"
    "srand,str_replace,strcasecmp,strcmp,strcspn,stripslashes,strlen,strpos,strrev,strrpos,"
    "strspn,strstr,strtok,strtolower,strtoupper,strtr,strval,substr,symlink,syslog,system,tan,"
    "tempnam,time,timetostr,touch,trigger_error,trim,uasort,ucfirst,ucwords,uksort,urldecode,"
    "urlencode,umask,uniqid,unlink,unset,usort";

const char* const kDefaultConstants =
    "FALSE,TRUE,__FILE__,__LINE__,__CLASS__,__FUNCTION__,PEAR_EXTENSION_DIR,PEAR_INSTALL_DIR,"
    "DEFAULT_INCLUDE_PATH,E_ERROR,E_WARNING,E_PARSE,E_NOTICE,E_CORE_ERROR,E_CORE_WARNING,"
    "E_COMPILE_ERROR,E_COMPILE_WARNING,E_USER_ERROR,E_USER_WARNING,E_USER_NOTICE,E_ALL,"
    "PHP_BINDIR,PHP_CONFIG_FILE_PATH,PHP_DATADIR,PHP_EXTENSION_DIR,PHP_LIBDIR,"
    "PHP_LOCALSTATEDIR,PHP_SYSCONFDIR,PHP_OUTPUT_HANDLER_START,PHP_OUTPUT_HANDLER_CONT,"
    "PHP_OUTPUT_HANDLER_END,PHP_OS,PHP_VERSION";

const char* const kDefaultPreDefinedVars =
    "$argc,$argv,$this,$php_errormsg,$GLOBALS,$_SERVER,$_ENV,$_COOKIE,$_GET,$_POST,$_FILES,"
    "$_REQUEST,$_SESSION,$HTTP_SERVER_VARS,$HTTP_ENV_VARS,$HTTP_COOKIE_VARS,$HTTP_GET_VARS,"
    "$HTTP_POST_VARS,$HTTP_POST_FILES,$HTTP_SESSION_VARS";

}  // namespace kvt
