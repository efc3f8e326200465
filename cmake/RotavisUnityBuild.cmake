# rotavis_unity_build(<batch size> <directories>...)
#
# Compiles the libraries and modules defined in <directories> and below in batches of up to
# <batch size> sources, one compiler run per batch: loading the precompiled Qt headers costs a
# small source about as much as its own code, and a batch loads them once. A target that chose
# for itself (UNITY_BUILD set, as the form libraries do) keeps its choice, and so does every
# target when the build is configured with -DCMAKE_UNITY_BUILD=OFF, which compiles each source
# on its own (to check that each includes what it uses). Call it after the last target.

include(RotavisTargets)

function(rotavis_unity_build batch_size)
    foreach(directory IN LISTS ARGN)
        rotavis_targets_below("${CMAKE_SOURCE_DIR}/${directory}" targets)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            get_property(chosen TARGET ${target} PROPERTY UNITY_BUILD SET)
            if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$" AND NOT chosen)
                set_target_properties(${target} PROPERTIES
                    UNITY_BUILD ON
                    UNITY_BUILD_BATCH_SIZE ${batch_size})
            endif()
        endforeach()
    endforeach()
endfunction()
