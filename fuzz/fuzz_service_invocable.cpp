// Arbitrary parameter blocks fed to the stub of a described service: the first byte picks
// the method, the rest is the request. Every block is served or refused with an error,
// without crash, leak or oversized allocation.
#include <cstdint>
#include <string_view>

#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

struct TypeFiche {
  int32_t Numero = 0;
  std::string Nom;
  std::vector<std::string> Mots;
  std::array<uint16_t, 3> Heures{};
};
QV_ENREGISTREMENT(TypeFiche, Numero, Nom, Mots, Heures)

QV_INTERFACE_INVOCABLE(IServiceFuzz, "{8E0C2D5A-6B1F-4E37-9A2C-7D4B3E1F0A96}",
                       (int32_t, Compter, (const std::string&, ATexte), (std::span<const int32_t>, AValeurs)),
                       (void, Ranger, (TypeFiche&, AFiche), (const std::vector<TypeFiche>&, AFiches)),
                       (TRef<IInterface>, Renvoyer, (TRef<IInterface>, AObjet), (double, AReel)),
                       (void, Remplir, (TObjet*, AObjet), (const TGUID&, AGuid)));

class TServiceFuzz : public TAvecInterfaces<TObjetInterfacable, IServiceFuzz> {
public:
  TServiceFuzz() : TAvecInterfaces(true) {}
  int32_t Compter(const std::string& ATexte, std::span<const int32_t> AValeurs) override {
    return static_cast<int32_t>(ATexte.size() + AValeurs.size());
  }
  void Ranger(TypeFiche& AFiche, const std::vector<TypeFiche>& AFiches) override { AFiche.Numero += static_cast<int32_t>(AFiches.size()); }
  TRef<IInterface> Renvoyer(TRef<IInterface> AObjet, double) override { return AObjet; }
  void Remplir(TObjet*, const TGUID&) override {}
};

}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace qv;
  if (ATaille == 0) return 0;
  static TRef<IServiceFuzz> LService(Creer<TServiceFuzz>());
  static TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceFuzz>();
  static TStubServiceInvocable<IServiceFuzz> LStub(LService, LInfo);
  const int32_t LIndice = 3 + AData[0] % 4;
  const TypeOctets LRequete(AData + 1, AData + ATaille);
  try {
    LStub.Servir(LIndice, 0, LRequete, TFSTout::Instance());
  } catch (const std::exception&) {
  }
  return 0;
}
