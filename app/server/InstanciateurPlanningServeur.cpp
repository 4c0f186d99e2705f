#include "app/server/InstanciateurPlanningServeur.h"

#include "model/basefiles/ZudDatabaseFormatter.h"
#include "placement/caches/CacheLiens.h"
#include "placement/product/MoteurPlacementQV.h"

namespace qv {

namespace {
// The functions of the program's network interlocutor and of a planning base's.
constexpr int32_t KFonctionsInterlocuteurPublic = 0x800002;
constexpr int32_t KFonctionsInterlocuteurBase = 0x1000;

TRef<IInterlocuteur> NouvelInterlocuteur(int32_t AFonctions) {
  return InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(AFonctions, nullptr, nullptr, false));
}
}  // namespace

TInstanciateurPlanningServeur::TInstanciateurPlanningServeur(TypeApplicationZurUriz AApplication, TypeComposantsBaseQV AComposants,
                                                             TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                                                             TRef<INotifieurEventImpactantSession> ANotifieurSession,
                                                             TGestionnaireInvocateursMultiples* AEvenementsApplication)
    : TCustomInstanciateurBase(nullptr, std::move(AApplication), nullptr),
      FComposants(std::move(AComposants)),
      FAccesseurSession(std::move(AAccesseurSession)),
      FNotifieurSession(std::move(ANotifieurSession)),
      FPublic(NouvelInterlocuteur(KFonctionsInterlocuteurPublic)),
      FEvenementsApplication(AEvenementsApplication) {}

void TInstanciateurPlanningServeur::CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) {
  auto* LBase = Creer<TBaseXiQV>(ANumero, FAccesseurSession, FNotifieurSession, FComposants);
  ABaseXi = LBase;
  EnregistrerMoteurPlacement(*LBase);
  AZurUriz = Creer<TZurUriz>(ANumero, ABaseXi, 0u, Application(), ".qvb", ListeZudFormatterClassQV(),
                             TRef<IPersonnalisationZurUriz>(this));
  AZurUriz->AffecterInterlocuteur(NouvelInterlocuteur(KFonctionsInterlocuteurBase));
  // Registered in the base, which owns it; filled when the stored base has been read.
  Creer<TCacheLiens>(AZurUriz, *LBase, FEvenementsApplication, nullptr);
}

}  // namespace qv
