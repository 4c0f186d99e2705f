#include "comm/transport/FiltreSockets.h"

#include <netinet/in.h>

#include <cstring>

#include "comm/transport/UtilitairesSockets.h"
#include "core/base/Exceptions.h"

namespace qv {

namespace {

[[noreturn]] void LeverAutreFamille() {
  throw Exception("L'adresse n'est pas une adresse valide pour ce protocole.");
}

size_t TailleComparee(int AFamille) { return AFamille == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in); }

}  // namespace

int32_t TFiltreSocketsParAdresseIp::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IInterface::IID && AIID != IFiltreSockets::IID && AIID != IFiltreSocketsParAdresseIp::IID) return E_NOINTERFACE;
  _AddRef();
  *AObj = static_cast<IFiltreSocketsParAdresseIp*>(this);
  return S_OK;
}

int32_t TFiltreSocketsParAdresseIp::_Release() {
  const int32_t LReste = --FNbReferences;
  if (LReste == 0) delete this;
  return LReste;
}

bool TFiltreSocketsParAdresseIp::EstAutorisee(TypeCanal, const sockaddr_storage& APair) {
  if (APair.ss_family != FFamilleSockets) LeverAutreFamille();
  std::shared_ptr<const TypeBlocs> LBlocs;
  {
    std::lock_guard LVerrou(FSectionCritique);
    LBlocs = FBlocsAdressesAutorisees;
  }
  for (const TypeBlocAdresseAutorise& LBloc : *LBlocs) {
    const sockaddr_storage LReseau = ReseauIP(APair, LBloc.NombreBits);
    // A block whose stored address has host bits set matches nothing.
    if (std::memcmp(&LReseau, &LBloc.Adresse, TailleComparee(FFamilleSockets)) == 0) return true;
  }
  return false;
}

void TFiltreSocketsParAdresseIp::DefinirAdressesAutorisees(const std::vector<TypeAdresseIP>& AAdresses) {
  auto LBlocs = std::make_shared<TypeBlocs>();
  for (const TypeAdresseIP& LAdresse : AAdresses) {
    TypeBlocAdresseAutorise LBloc;
    LAdresse.ConvertirEnMasque(LBloc.Adresse, LBloc.NombreBits);
    if (LBloc.Adresse.ss_family != FFamilleSockets) LeverAutreFamille();
    LBlocs->push_back(LBloc);
  }
  std::lock_guard LVerrou(FSectionCritique);
  FBlocsAdressesAutorisees = std::move(LBlocs);
}

}  // namespace qv
